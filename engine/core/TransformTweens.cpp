/*
 * Each function pairs a Transform getter with its matching setter and hands both to
 * TransformTween, which starts the tween in the world of the object. The getter supplies the start
 * value once any delay is over.
 */
#include "engine/core/TransformTweens.h"

#include "engine/core/World.h"

namespace eng {
namespace {

// The setter may hold the raw transform: the tween is dropped before a call once its
// object is gone.
template <class T, class Get, class Set>
TweenHandle TransformTween(Transform& t, const T& end, float duration, Get get, Set set) {
    Transform* target = &t;
    // Tagging the tween with the object's id is what gets it dropped when the object is gone, and
    // lets KillTarget or PauseTarget reach it.
    return t.sceneObject()
        .world()
        .tweens.ToFrom<T>([target, get] { return (target->*get)(); }, [target, set](T v) { (target->*set)(v); }, end,
                          duration)
        .SetTarget(t.sceneObject().Id());
}

}  // namespace

// The setter converts through the parent at every step, so the path holds in world space even if
// the parent moves.
TweenHandle MoveTo(Transform& t, const glm::vec3& position, float duration) {
    return TransformTween(t, position, duration, &Transform::position, &Transform::SetPosition);
}

TweenHandle LocalMoveTo(Transform& t, const glm::vec3& localPosition, float duration) {
    return TransformTween(t, localPosition, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle ScaleTo(Transform& t, const glm::vec3& localScale, float duration) {
    return TransformTween(t, localScale, duration, &Transform::localScale, &Transform::SetLocalScale);
}

// Slerp takes the short way round: a 270 degree turn runs as 90 degrees the other way.
TweenHandle RotateTo(Transform& t, const glm::quat& rotation, float duration) {
    return TransformTween(t, rotation, duration, &Transform::rotation, &Transform::SetRotation);
}

TweenHandle LocalRotateTo(Transform& t, const glm::quat& localRotation, float duration) {
    return TransformTween(t, localRotation, duration, &Transform::localRotation, &Transform::SetLocalRotation);
}

}  // namespace eng
