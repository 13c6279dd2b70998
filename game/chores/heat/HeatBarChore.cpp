/*
 * Moves the marker and the zone borders of the heat scale and tells which zone the marker is in. A
 * derived chore calls these steps from its own Update, pushing or sliding the marker by whether
 * the finger is down. Zones are judged by the fills on screen, which lag behind the drawn targets.
 */
#include "game/chores/heat/HeatBarChore.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr float kCamFov = 45.0f;

float Toward(float fill, float target, float step) {
    return fill <= target ? std::min(fill + step, target) : std::max(fill - step, target);
}

}  // namespace

void HeatBarChore::ShowAndFrame(eng::SceneObject* set) {
    sceneObject().SetActive(true);
    if (set) set->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), kCamFov);
    LoadAndSetCam();
}

void HeatBarChore::HideAll(eng::SceneObject* set) {
    InputActive = false;
    Hum(false);
    if (set) set->SetActive(false);
    sceneObject().SetActive(false);
}

void HeatBarChore::PlaceMarker(float x) {
    if (bar) bar->anchoredPosition.x = x;
}

void HeatBarChore::PushMarker(float dt) {
    // The speed is kept when the finger lifts, so a later hold starts as fast as the last one
    // ended; each play sets it back to kStartSpeed.
    speed += tuning_.acceleration * dt;
    if (MarkerX() < kScaleLength) PlaceMarker(MarkerX() + speed * dt);
}

// It stops at the start of the scale, where a step a frame long would have taken it past.
void HeatBarChore::SlideMarker(float dt) {
    if (MarkerX() > 0.0f) PlaceMarker(std::max(MarkerX() - tuning_.slideBack * dt, 0.0f));
}

// Each fill stops at its target rather than stepping past it and back every frame.
void HeatBarChore::DriftZones(float dt) {
    const float step = kZoneDriftPerSecond * dt;
    if (yellowBar) yellowBar->fillAmount = Toward(yellowBar->fillAmount, yellowAmount, step);
    if (greenBar) greenBar->fillAmount = Toward(greenBar->fillAmount, greenAmount, step);
}

// Yellow is tested first because the images overlap. With fills 0.3 and 0.5, x = 200 is yellow,
// 300 is green and 400 is already red.
HeatBarChore::Zone HeatBarChore::MarkerZone() const {
    const float x = MarkerX();
    if (yellowBar && x < yellowBar->fillAmount * kScaleLength) return Zone::Yellow;
    if (greenBar && x < greenBar->fillAmount * kScaleLength) return Zone::Green;
    return Zone::Red;
}

// Any zone but yellow cooks at the green rate, so a caller must keep out a red zone that should
// burn.
void HeatBarChore::Cook(Zone zone, float dt, float yellowPerSecond, float greenPerSecond) {
    if (zone == Zone::Yellow) {
        HapticTouchManager::MediumHapticTouch();
        progress += yellowPerSecond * dt;
    } else {
        HapticTouchManager::HeavyHapticTouch();
        progress += greenPerSecond * dt;
    }
}

void HeatBarChore::DrawTargets() {
    eng::Random& random = world().random;
    yellowAmount = random.Range(tuning_.yellowMin, tuning_.yellowMax);
    // Drawn from yellowAmount upward, so the green target never falls below the yellow one.
    greenAmount = random.Range(yellowAmount, tuning_.greenMax);
}

void HeatBarChore::StartChangingTargets(const bool& held) {
    StopRoutine(targets_);
    targets_ = StartRoutine(IeChangebarSpeed(held));
}

// `held` is read only on waking, so after a lift the loop may wait up to 3 s before it ends. The
// flag must outlive the routine.
eng::Routine HeatBarChore::IeChangebarSpeed(const bool& held) {
    while (held) {
        DrawTargets();
        co_await eng::WaitSeconds{kTargetSeconds};
    }
}

void HeatBarChore::Hum(bool on) const { SoundManager::Instance()->playSound(kHumClip, on, kHumVolume); }
