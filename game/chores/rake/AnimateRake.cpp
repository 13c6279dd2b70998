#include "game/chores/rake/AnimateRake.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"

void AnimateRake::Awake() { OriginalRot = transform().localEulerAngles(); }

void AnimateRake::AnimateMe() {
    if (IsAnimating) return;
    IsAnimating = true;
    StartRoutine(Stroke());
}

eng::Routine AnimateRake::Stroke() {
    for (int twice = 0; twice < 2; ++twice) {
        TurnTo(StrokeAngle(), kOutSeconds);
        co_await eng::WaitSeconds{kStepSeconds};
        TurnTo(OriginalRot, kBackSeconds);
        co_await eng::WaitSeconds{kStepSeconds};
    }
    IsAnimating = false;
}

// The flagged axes go to the original angle plus their stroke; the others keep where they are.
glm::vec3 AnimateRake::StrokeAngle() const {
    glm::vec3 e = transform().localEulerAngles();
    if (IsRotateX) e.x = OriginalRot.x + RotateX;
    if (IsRotateY) e.y = OriginalRot.y + RotateY;
    if (IsRotateZ) e.z = OriginalRot.z + RotateZ;
    return e;
}

void AnimateRake::TurnTo(const glm::vec3& eulers, float seconds) {
    eng::LocalRotateTo(transform(), eng::Transform::EulerToQuat(eulers), seconds);
}

// A tool put away mid-stroke comes back at rest, ready for the next.
void AnimateRake::OnDisable() {
    world().tweens.KillTarget(sceneObject().Id());
    transform().SetLocalEulerAngles(OriginalRot);
    IsAnimating = false;
}
