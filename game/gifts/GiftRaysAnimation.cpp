#include "game/gifts/GiftRaysAnimation.h"

#include "engine/core/Routines.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"

void GiftRaysAnimation::OnEnable() {
    world().tweens.KillTarget(sceneObject().Id());
    StopAllRoutines();
    StartRoutine(Pulse());
}

// Routines stop with the component; the tween of a pulse under way goes with them.
void GiftRaysAnimation::OnDisable() {
    world().tweens.KillTarget(sceneObject().Id());
    transform().SetLocalScale(glm::vec3(1.0f));
}

eng::Routine GiftRaysAnimation::Pulse() {
    for (;;) {
        eng::ScaleTo(transform(), {kPulseScale, kPulseScale, 1.0f}, kHalfSeconds);
        co_await eng::WaitSeconds{kHalfSeconds};
        eng::ScaleTo(transform(), glm::vec3(1.0f), kHalfSeconds);
        co_await eng::WaitSeconds{kHalfSeconds};
    }
}
