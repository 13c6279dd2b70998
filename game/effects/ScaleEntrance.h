// ScaleEntrance: how an entrance grows an object to its size, for the screens' elements
// (AnimateMe) and the room's pieces (AnimateMeWorld) alike: with the chosen easing over 0.5 s
// when overridden; else with both bounces to 1.3 times the size over 1 s and back over
// 0.5 s; with the bounce alone, an out-bounce over 0.5 s; otherwise plainly over 0.3 s. In
// real time, the tweens bound to `target` (the entrance's component), so that killing its
// tweens stops the entrance.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct ScaleEntranceStyle {
    bool IsOverrideEaseType = false;
    eng::Ease EaseType = eng::Ease::Linear;
    bool IsBounceEffect = false;
    bool IsExtraBounceEffect = false;
};

void PlayScaleEntrance(eng::Transform& t, eng::ObjectId target, glm::vec3 size, const ScaleEntranceStyle& style);
