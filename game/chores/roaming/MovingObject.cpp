/*
 * Makes a prop wander between two sides of a rectangle. On each activation OnEnable works out the
 * rectangle, places the model and starts NewTargets, which renews nextPoint and dis at a fixed
 * interval. Update eases the model toward nextPoint at a rate set by dis and speed, and a dash
 * simply lowers speed until EndDash restores it.
 */
#include "game/chores/roaming/MovingObject.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "game/chores/dragged/DragMath.h"
#include "game/chores/roaming/RoamArea.h"
#include "game/flow/GameManager.h"

namespace {

// An eased move restarted toward its goal every frame closes about twice the frame's share
// of its duration each frame; as a rate per second the approach is the same at any frame rate.
float ApproachRate(float durationSeconds) { return durationSeconds > 0.0f ? 2.0f / durationSeconds : 1e6f; }

}  // namespace

// OnEnable overwrites xMin with the rectangle's edge, so the offset is kept apart; otherwise each
// activation would take the last edge for an offset.
void MovingObject::Awake() { xMinOffset_ = xMin; }

void MovingObject::OnEnable() {
    // Must precede CallMoveObject, which sets speed back from defSpeed.
    defSpeed = speed;
    const roaming::Rect r = roaming::RectFromArea(Area->transform(), xMinOffset_);
    xMin = r.xMin, xMax = r.xMax, zMin = r.zMin, zMax = r.zMax;

    moveObject->transform().SetLocalPosition(GetRandomPoint());
    CallMoveObject(false);
    if (anim) anim->SetBool("walk", true);
    // With NextPointSpeed at 2 this falls between 1 and 4 seconds; it is drawn before NewTargets
    // starts, which waits by it.
    interval_ = world().random.Range(NextPointSpeed * 0.5f, NextPointSpeed * 2.0f);
    StartRoutine(NewTargets());

    removeAll_ = GameManager::RemoveAllInteractables.Add([this] { DisableMe(); }, this);
}

void MovingObject::OnDisable() {
    GameManager::RemoveAllInteractables.Remove(removeAll_);
    removeAll_ = 0;
    // A dash cut short by hiding ends here, so the next activation starts at the own pace.
    if (!IsForceMoveAvailable || speed != defSpeed) EnableForceMove();
}

eng::Routine MovingObject::NewTargets() {
    for (;;) {
        IeMoveObject();
        co_await eng::WaitSeconds{interval_};
    }
}

glm::vec3 MovingObject::GetRandomPoint() {
    eng::Random& random = world().random;
    return roaming::DrawAwayFrom(moveObject->transform().localPosition(), MinDistanceBetween2Points, [&] {
        const float x = random.Value() < 0.5f ? xMin : xMax;
        return glm::vec3(x, 0.0f, random.Range(zMin, zMax));
    });
}

void MovingObject::IeMoveObject() {
    nextPoint = GetRandomPoint();
    dis = glm::distance(moveObject->transform().localPosition(), nextPoint);
}

void MovingObject::Update() {
    const float dt = world().time.deltaTime;
    eng::Transform& t = moveObject->transform();
    const glm::vec3 at = t.localPosition();
    // speed is seconds per unit: a distance of 3 at speed 1 gives 3 s and a rate of 2/3 per
    // second, while a dash gives 1 s and a rate of 2.
    t.SetLocalPosition(at + (nextPoint - at) * BlendFraction(dt, ApproachRate(dis * speed)));

    // Points backwards because the model's front is -z: running along +x gives a yaw of -90
    // degrees, which turns the front to +x.
    const glm::vec3 away = -(nextPoint - at);
    // Within about 0.0001 units of the target the direction means nothing, so the model keeps its
    // heading.
    if (away.x * away.x + away.z * away.z < 1e-8f) return;
    const float yaw = glm::degrees(std::atan2(away.x, away.z));
    const glm::quat goal = eng::Transform::EulerToQuat({0.0f, yaw, 0.0f});
    t.SetLocalRotation(glm::slerp(t.localRotation(), goal, BlendFraction(dt, ApproachRate(kTurnSeconds))));
}

void MovingObject::CallMoveObject(bool IsForceMove) {
    if (IsForceMove) {
        // A forced hit during a dash is ignored and does not prolong it.
        if (!IsForceMoveAvailable) return;
        IsForceMoveAvailable = false;
        speed = defSpeed / kDashSpeedUp;
        SetAnimSpeed(2.0f);
    } else {
        speed = defSpeed;
        SetAnimSpeed(1.0f);
    }
    // Drops the earlier timer, which would otherwise end this call's period too soon.
    StopRoutine(dashEnd_);
    dashEnd_ = StartRoutine(EndDash());
}

eng::Routine MovingObject::EndDash() {
    co_await eng::WaitSeconds{kDashSeconds};
    EnableForceMove();
}

void MovingObject::EnableForceMove() {
    IsForceMoveAvailable = true;
    speed = defSpeed;
    SetAnimSpeed(1.0f);
}

void MovingObject::SetAnimSpeed(float s) {
    if (anim) anim->speed = s;
}

void MovingObject::DisableMe() { sceneObject().SetActive(false); }
