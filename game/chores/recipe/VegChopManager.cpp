/*
 * Turns downward finger travel into chopping. Each frame Update measures the travel since the last
 * one, and Push lowers the vegetable by it and derives the progress from its height. While the
 * finger keeps moving down, isFingerDown stays set and IeVegSlice drops slices at a fixed pace.
 * When the vegetable sinks below kDonePos, NextVegetable brings on another or ends the game, after
 * which Update does nothing.
 */
#include "game/chores/recipe/VegChopManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr float kCamFov = 45.0f;
constexpr glm::vec3 kVegStart{0.0f, VegChopManager::kTopPos, 0.08f};

void Loop(int slot, bool on) { SoundManager::Instance()->playSound(slot, on, VegChopManager::kLoopVolume); }

}  // namespace

void VegChopManager::StartGame() {
    sceneObject().SetActive(true);
    if (Game) Game->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), kCamFov);
    LoadAndSetCam();
    StartMyGame();
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, camera());
    InputActive = true;
}

void VegChopManager::EndGame() {
    ClearSlices();
    isFingerDown = false;
    InputActive = false;
    if (hand.spot) HideHandHint(scene());
    if (Game) Game->SetActive(false);
    sceneObject().SetActive(false);
    Loop(kBoardClip, false);
    Loop(kChopClip, false);
}

void VegChopManager::StartMyGame() {
    Reset();
    Loop(kBoardClip, true);
}

// CreatedCopies lists the slices this class has to remove; it runs both at a reset and when the
// chore ends.
void VegChopManager::ClearSlices() {
    for (const eng::Ref<eng::SceneObject>& copy : CreatedCopies)
        if (copy) scene().Destroy(*copy);
    CreatedCopies.clear();
}

void VegChopManager::Reset() {
    ClearSlices();
    // Stands for a fresh vegetable; a new press clears it, so the first slices come without a
    // pause.
    isVegComplete = true;
    isGameover = false;
    isFingerDown = false;
    progress = 0.0f;
    totalVeg = kVegetables;
    progressToAdd = 0.0f;
    // Only the first kind is random; NextVegetable steps on from it and wraps around.
    currentVeg = vegGo.empty() ? 0 : world().random.Range(0, static_cast<int>(vegGo.size()));
    setVeg();
}

void VegChopManager::setVeg() {
    size = kFirstSlice;
    if (veg) veg->transform().SetLocalPosition(kVegStart);
    for (size_t i = 0; i < vegGo.size(); ++i)
        if (vegGo[i]) vegGo[i]->SetActive(static_cast<int>(i) == currentVeg);
    topPosOfVeg = kTopPos;
}

void VegChopManager::Update() {
    if (isGameover) return;
    // With input off a lifted finger is never seen: the push ends here.
    if (!InputActive) {
        isFingerDown = false;
        return;
    }
    const eng::Input& input = world().input;
    const float dt = world().time.deltaTime;
    if (input.pointerDown()) {
        isVegComplete = false;
        downPos = input.pointerPosition();
    }
    if (input.pointerHeld()) {
        // Travel since the previous frame, as downPos is renewed below; a finger held still gives
        // 0 and ends the push.
        const float dy = input.pointerPosition().y - downPos.y;
        if (dy < 0.0f) {
            Push(dy, dt);
            // Starts the slicing routine only when a push begins, not on every frame of it.
            if (!isFingerDown) {
                isFingerDown = true;
                StartRoutine(IeVegSlice());
            }
        } else {
            isFingerDown = false;
        }
        downPos = input.pointerPosition();
        Loop(kChopClip, true);
    }
    if (input.pointerUp()) {
        isFingerDown = false;
        Loop(kChopClip, false);
        Loop(kBoardClip, true);
    }
    if (!isFingerDown) return;
    HapticTouchManager::MediumHapticTouch();
    if (cutter) cutter->transform().Rotate({0.0f, 0.0f, kCutterDegreesPerSecond * dt});
    // Comes before SetProgress, so the 0.5 or 1 set on finishing a vegetable is reported in the
    // same frame.
    if (veg && veg->transform().localPosition().y < kDonePos) NextVegetable();
    SetProgress(progress);
}

// The finger's travel this frame, capped at the most a finger counts per second.
void VegChopManager::Push(float dy, float dt) {
    if (!veg) return;
    const eng::Camera* c = camera();
    const float aspect = c ? c->aspect() : 1.0f;
    // Upward travel counts as 0. At 60 frames a second a 20-pixel stroke counts as 6, and at 30 as
    // 12.
    const float travel = std::clamp(dy, -kMaxPixelsPerSecond * dt, 0.0f);
    glm::vec3 at = veg->transform().position();
    at.y += travel * aspect / kPushDivisor;
    veg->transform().SetPosition(at);
    // Local height lost since the start: at 0.1 the first vegetable gives 0.3 - 0.1 = 0.2, and the
    // second 0.5 + 0.2 = 0.7.
    progress = progressToAdd + (topPosOfVeg - veg->transform().localPosition().y);
}

void VegChopManager::NextVegetable() {
    isFingerDown = false;
    isVegComplete = true;
    currentVeg = vegGo.empty() ? 0 : (currentVeg + 1) % static_cast<int>(vegGo.size());
    totalVeg -= 1;
    if (totalVeg <= 0) {
        progress = 1.0f;
        isGameover = true;
        Loop(kChopClip, false);
        return;
    }
    // The push alone reaches only about 0.38 per vegetable, so progress is set to the full half
    // here, and progressToAdd makes the next one climb from there.
    progress = 0.5f;
    progressToAdd += 0.5f;
    setVeg();
}

eng::Routine VegChopManager::IeVegSlice() {
    // True here when the finger kept sliding from one vegetable into the next without a new press;
    // the pause gives the new one time before slices fly.
    if (isVegComplete) co_await eng::WaitSeconds{kPauseAfterVegetable};
    // Checked again after each wait, so lifting the finger or closing input ends the routine at
    // its next wake-up.
    while (isFingerDown && InputActive) {
        const size_t kind = static_cast<size_t>(currentVeg);
        if (BuildSlice && Game && kind < vegSlice.size() && vegSlice[kind]) {
            const eng::Transform& place = vegSlice[kind]->transform();
            eng::SceneObject& copy = BuildSlice(*Game, currentVeg);
            copy.transform().SetPosition(place.position());
            copy.transform().SetRotation(place.rotation());
            copy.transform().SetLocalScale(glm::vec3(size));
            copy.SetActive(true);
            CreatedCopies.push_back(&copy);
        }
        // Slices grow from 0.15 by 0.05 each, reach 0.5 at the eighth and stay there until setVeg
        // starts over.
        size = std::min(size + kSliceGrowth, kLargestSlice);
        co_await eng::WaitSeconds{kSliceEvery};
    }
}
