// RotationShake: rattles an object's local rotation by up to `strength` degrees about each
// axis, fading to nothing over `seconds`, and leaves it as it was. The wobble is a function
// of the tween's time alone, so it looks the same at any frame rate. The tween dies with the
// object; `target` (when given) is what else it dies with.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"

eng::TweenHandle ShakeRotation(eng::SceneObject& object, glm::vec3 strength, float seconds);
