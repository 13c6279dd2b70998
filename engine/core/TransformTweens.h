// TransformTweens: the everyday tweens of a scene object's transform (move, scale, turn),
// each starting from where the transform is when the tween begins and dying with the object.
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"

namespace eng {

TweenHandle MoveTo(Transform& t, const glm::vec3& position, float duration);
TweenHandle LocalMoveTo(Transform& t, const glm::vec3& localPosition, float duration);
TweenHandle ScaleTo(Transform& t, const glm::vec3& localScale, float duration);
TweenHandle RotateTo(Transform& t, const glm::quat& rotation, float duration);
TweenHandle LocalRotateTo(Transform& t, const glm::quat& localRotation, float duration);

}  // namespace eng
