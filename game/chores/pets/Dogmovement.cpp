/*
 * Moves the walking dog and turns its trigger contacts into progress or failure. Update steps it
 * along its present heading, asks Wind for a new target yaw and eases towards it, while ChangePace
 * alters the speed on its own clock. The contact handlers keep IsOnPath, which Update reads to
 * fill the wrong-zone gauge, and report to WalkTheDog, whose Paused also holds the dog still.
 */
#include "game/chores/pets/Dogmovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/chores/pets/WalkTheDogManager.h"
#include "game/fail/FailManager.h"
#include "game/sound/SoundManager.h"

void Dogmovement::Awake() {
    if (!myTrans) myTrans = &sceneObject();
}

void Dogmovement::Start() { StartRoutine(ChangePace()); }

eng::Routine Dogmovement::ChangePace() {
    for (;;) {
        co_await eng::WaitSeconds{kPaceSeconds};
        speed = world().random.Range(kMinSpeed, kMaxSpeed);
        // Legs keep step with the ground: at speed 3.0 the animation plays at 3.0 / 1.5 = 2 times
        // its normal rate.
        if (animator) animator->speed = speed / kMinSpeed;
        SoundManager::Instance()->PlaySFX(SFXSounds::dog);
    }
}

// Only the sign of handleX matters, not how far the handle is pulled. With steps of 1°, a yaw of
// 50 would become 51, so it drops to 0 and winds up again.
float Dogmovement::Wind(float yAngle, float handleX, float dogX, float seconds) {
    const float step = kWindPerSecond * seconds;
    if (handleX > 0.0f) {
        yAngle += step;
        if (yAngle > kWindLimit) yAngle = 0.0f;
        if (dogX > kRightEdge) yAngle = 0.0f;
    } else {
        yAngle -= step;
        if (yAngle < -kWindLimit) yAngle = 0.0f;
        if (dogX < kLeftEdge) yAngle = 0.0f;
    }
    return yAngle;
}

void Dogmovement::Update() {
    const float dt = world().time.deltaTime;
    // Noted ahead of the checks below, so a first touch made during a pause still counts.
    if (world().input.pointerDown()) IsWalkingStarted = true;
    if (!WalkTheDog || WalkTheDog->Paused() || !IsWalkingStarted || !myTrans) return;
    eng::Transform& t = myTrans->transform();
    t.SetPosition(t.position() + t.forward() * (speed * dt));

    if (isFinish)
        yAngle = 0.0f;
    else
        yAngle = Wind(yAngle, belt ? belt->transform().localPosition().x : 0.0f, t.localPosition().x, dt);
    // Turn towards the target: the original eases by the frame time's fraction of the gap
    // each frame; 1 - e^-dt is that at 60 frames a second and the same at any rate.
    const float a = t.localEulerAngles().y;
    // Finds the shorter way round: from 350° to a target of 10° the difference is -340, which
    // becomes +20.
    float d = std::fmod(yAngle - a, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    t.SetEulerAngles({0.0f, a + (1.0f - std::exp(-std::clamp(dt, 0.0f, 1.0f))) * d, 0.0f});

    if (!IsOnPath) {
        FailManager& fail = *FailManager::Instance();
        // Each second off the path adds 0.2, and coming back does not take it off here.
        fail.CurrentWrongZonePercent(fail.CurrentWrongZonePercent() + dt / kOffPathSeconds);
    }
}

void Dogmovement::OnTriggerEnter(eng::Collider& other) {
    if (other.sceneObject().name() == "Next" && WalkTheDog) WalkTheDog->GardenPosition();
}

void Dogmovement::OnTriggerStay(eng::Collider& other) {
    if (other.sceneObject().name() != "Path") return;
    IsOnPath = true;
    // Where two tiles' paths meet the dog touches both: one step earns once.
    const int64_t step = world().time.fixedStepCount;
    if (!IsWalkingStarted || !WalkTheDog || step == progressStep_) return;
    progressStep_ = step;
    WalkTheDog->AddProgress();
}

void Dogmovement::OnTriggerExit(eng::Collider& other) {
    // Leaving one of two overlapping paths clears the flag too; the next OnTriggerStay from the
    // other sets it again.
    if (other.sceneObject().name() == "Path") IsOnPath = false;
}
