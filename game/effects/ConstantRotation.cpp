#include "game/effects/ConstantRotation.h"

#include "engine/core/World.h"
#include "game/sound/SoundController.h"

void ConstantRotation::OnEnable() {
    val = kStartVal;
    SoundController::PlaySound(SoundController::TimeTravel);
}

void ConstantRotation::Update() {
    if (val < 0.0f) return;
    const float dt = world().time.deltaTime;
    const float fall = decrement * kFramesPerSecond;  // per second
    const float before = val;
    val -= fall * dt;
    // The turn is val integrated over the frame (val falls in a straight line and the spin
    // ends where it crosses 0), so the whole spin comes to the same angle at any frame rate.
    const float degrees = val >= 0.0f ? 0.5f * (before + val) * dt : 0.5f * before * before / fall;
    transform().Rotate(rotationVector * degrees, eng::Space::Self);
}
