/*
 * Turns stick or key input into one step of the mower per frame, through the character controller
 * when there is one and straight on the transform otherwise. Turning is separate from moving: the
 * stick's direction becomes a yaw, DeltaAngle picks the shorter way round to it, and SmoothDamp
 * eases towards it. The turning speed is kept in turnnSmoothVelocity from frame to frame, which is
 * what makes the easing continuous.
 */
#include "game/chores/lawn/CharacterMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/lawn/MobileInputController.h"

void CharacterMovement::Awake() { controller = GetComponent<eng::CharacterController>(); }

void CharacterMovement::Update() {
    const ChoreAbstractClass* chore = myChore.Get();
    if (chore && !chore->InputActive) return;
    const MobileInputController* stick = m_inpul_left.Get();
    const eng::Input& input = world().input;
    const float dt = world().time.deltaTime;
    // The stick while it is held, else the keys while one is down, on every platform.
    if (stick && stick->IsDragging) {
        inputHorizontal = stick->Horizontal;
        inputVertical = stick->Vertical;
    } else if (PC) {
        inputHorizontal = input.horizontalAxis();
        inputVertical = input.verticalAxis();
    } else {
        inputHorizontal = inputVertical = 0.0f;
    }

    const glm::vec3 motion = glm::vec3(inputHorizontal, 0.0f, inputVertical) * dt * speed;
    if (eng::CharacterController* c = controller.Get())
        c->Move(motion);
    else
        transform().SetPosition(transform().position() + motion);
    // Done after the step, so any height the move gained or lost is overwritten.
    glm::vec3 at = transform().localPosition();
    at.y = GrassGen::kMoverHeight;
    transform().SetLocalPosition(at);
    if (const eng::SceneObject* lower = lowerBody.Get()) forward = lower->transform().forward();

    // Only a diagonal push of the stick turns the mower.
    if (!stick || stick->Horizontal == 0.0f || stick->Vertical == 0.0f) return;
    rotAngle = glm::degrees(std::atan2(stick->Horizontal, stick->Vertical));
    const glm::vec3 facing = transform().forward();
    const float yaw = glm::degrees(std::atan2(facing.x, facing.z));
    // The target is measured on from the current yaw so the easing never crosses the wrap: from
    // 170 to -170 the difference is 20, which makes the target 190.
    const float target = yaw + DeltaAngle(yaw, rotAngle);
    const float turned = SmoothDamp(yaw, target, turnnSmoothVelocity, turnSmoothTime, dt);
    transform().SetEulerAngles({0.0f, turned, 0.0f});
}

float CharacterMovement::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    // The floor keeps a zero smoothTime from dividing by zero. With 0.2 s omega is 10, and a turn
    // begun at rest has about 41% of its gap left after 0.2 s.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float gap = current - target;
    const float carry = (velocity + omega * gap) * dt;
    const float decay = std::exp(-omega * dt);
    velocity = (velocity - omega * carry) * decay;
    return target + (gap + carry) * decay;
}

float CharacterMovement::DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
