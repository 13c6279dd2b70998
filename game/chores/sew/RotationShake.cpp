/*
 * Plays a fading three-axis wobble as one tween from 0 to 1, building each pose from the rotation
 * read at the call, so errors cannot pile up.
 */
#include "game/chores/sew/RotationShake.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"

namespace {
constexpr float kWobblesASecond = 18.0f;
}  // namespace

eng::TweenHandle ShakeRotation(eng::SceneObject& object, glm::vec3 strength, float seconds) {
    const glm::quat rest = object.transform().localRotation();
    const eng::Ref<eng::SceneObject> ref(&object);
    const float turns = kWobblesASecond * seconds;
    return object.world().tweens.To(0.0f, 1.0f, seconds, [ref, rest, strength, turns](float t) {
        eng::SceneObject* o = ref.Get();
        if (!o) return;
        const float fade = 1.0f - t;
        // A 0.3 s shake makes 5.4 wobbles about x; the factors 1.3 and 0.7 keep the other axes out
        // of step.
        const float phase = 6.2831853f * turns * t;
        const glm::vec3 degrees = strength * fade * glm::vec3(std::sin(phase), std::sin(1.3f * phase + 1.0f), std::sin(0.7f * phase + 2.0f));
        o->transform().SetLocalRotation(rest * glm::quat(glm::radians(degrees)));
    }).SetTarget(object.Id());
}
