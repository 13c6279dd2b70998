// UiFlight: a UI element flying over the canvas onto another one, whatever parents either
// has: the coins into the piggy bank, a key onto its counter. The tween dies with the element.
#pragma once

#include "engine/core/Tweens.h"
#include "engine/ui/RectTransform.h"

eng::TweenHandle FlyOnto(eng::RectTransform& moving, const eng::RectTransform& target, float seconds);
