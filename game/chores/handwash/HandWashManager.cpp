/*
 * Plays a hand wash as a chain of timed steps. A button handler checks CurrentSequence, moves it
 * on and starts a routine, which adds its share of progress, waits for the animation and shows the
 * next button. Rubbing, between soap and rinse, is driven by Update from the finger while
 * CanMoveHand is set, and drying fills the rest of the progress with a tween. All of them write
 * the one progress field, which Update forwards each frame. StartGame must come first, as it picks
 * the set and finds its hand.
 */
#include "game/chores/handwash/HandWashManager.h"

#include <algorithm>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CamSpot.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"
#include "game/utility/Show.h"

namespace {

constexpr float kBlend = 0.3f;
constexpr float kHandsHomeSeconds = 0.5f;

void Loop(int slot, bool on) { SoundManager::Instance()->playSound(slot, on, HandWashManager::kLoopVolume); }

}  // namespace

void HandWashManager::StartGame() {
    CurrentSequence = 0;
    progress = 0.0f;
    sceneObject().SetActive(true);
    Show(Game, true);
    HideButtons();
    Show(g_SoapBubble1, false);
    Show(g_SoapBubble2, false);
    // Set() is 0 for the dryer and 1 for the towel, so one set is shown and the other hidden.
    for (int i = 0; i < 2; ++i) Show(g_WashParents[static_cast<size_t>(i)], i == Set());
    // Cleared before the search, so a hand from the other set is not kept when this one has no
    // child named "Hand". The code below checks myHand before each use.
    myHand = nullptr;
    if (eng::SceneObject* set = g_WashParents[static_cast<size_t>(Set())].Get())
        if (eng::SceneObject* h = set->FindChild("Hand")) myHand = h->GetComponent<eng::Animator>();
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), MyCamAndLightProperties.camFOV);
    LoadAndSetCam();
    CanMoveHand = false;
    drag = false;
    IsWaterOn = false;
    InputActive = true;
}

void HandWashManager::Update() {
    if (!InputActive) return;
    // StartGame hid the tap button; this brings it back without the button sound and keeps it up
    // until WashButton moves the sequence on.
    if (CurrentSequence == 0) {
        Show(g_WaterBtn, true);
        Show(g_Hand, true);
    }
    if (CanMoveHand) {
        Rubbing();
    } else if (IsWaterOn) {
        HapticTouchManager::MediumHapticTouch();
    }
    SetProgress(progress);
}

// The finger's offset from its press point steers the hands' drift, so a finger held still
// after a move keeps them drifting that way until they reach the edge of the basin.
void HandWashManager::Rubbing() {
    // Tested before the frame's rubbing, so the frame that passes 0.7 still finishes normally and
    // the phase ends on the next one.
    if (progress >= kRubEnds) {
        EndRubbing();
        return;
    }
    eng::Input& in = world().input;
    // A stroke needs a press made during this phase and off the UI. A finger already down when the
    // phase opens has to lift and press again.
    if (in.pointerDown() && !eng::IsPointerOverUi(world(), in.pointerPosition())) {
        drag = true;
        prevPos = glm::vec3(in.pointerPosition(), 0.0f);
        if (eng::Animator* a = myHand.Get()) {
            a->CrossFade("RUBBING", kBlend);
            a->speed = 1.5f;
        }
    }
    if (drag) {
        const float dt = world().time.deltaTime;
        const glm::vec2 at = in.pointerPosition();
        // The offset is a fraction of the screen, and screen height steers local z. At the 0.35
        // cap the hands drift 0.35 units a second, so they go from the centre to the 0.06 limit in
        // about 0.17 s.
        const float dx = std::clamp((at.x - prevPos.x) / static_cast<float>(in.screenWidth), -kMaxDrag, kMaxDrag);
        const float dy = std::clamp((at.y - prevPos.y) / static_cast<float>(in.screenHeight), -kMaxDrag, kMaxDrag);
        if (eng::Animator* a = myHand.Get()) {
            eng::Transform& t = a->transform();
            glm::vec3 p = t.localPosition();
            p.x = std::clamp(p.x + dx * dt, -kMaxOffset, kMaxOffset);
            p.z = std::clamp(p.z + dy * dt, -kMaxOffset, kMaxOffset);
            t.SetLocalPosition(p);
        }
        HapticTouchManager::LightHapticTouch();
        Loop(kRubClip, true);
        // Time of contact counts, not movement: going from 0.25 after the soap to 0.7 takes 4.5 s
        // of holding.
        progress += dt * kRubPerSecond;
    }
    // Comes after the drag block, so the frame of the release still counts as rubbing.
    if (in.pointerUp() && drag) {
        drag = false;
        Loop(kRubClip, false);
        if (eng::Animator* a = myHand.Get()) a->speed = 0.0f;  // the rubbing pose freezes
    }
}

// Enough rubbing: the rinse is next. A finger still down ends its stroke here, so the rub
// loop does not run on under the rinse.
void HandWashManager::EndRubbing() {
    CanMoveHand = false;
    if (drag) {
        drag = false;
        Loop(kRubClip, false);
    }
    if (hand.spot) HideHandHint(scene());
    ShowButton(g_WaterBtn.Get(), /*withSound=*/true);
}

void HandWashManager::HideButtons() {
    for (const auto* b : {&g_WaterBtn, &g_TowelBtn, &g_SoapBtn, &g_liquidSoapBtn, &g_DryerBtn}) Show(*b, false);
    Show(g_Hand, false);
}

void HandWashManager::ShowButton(eng::SceneObject* button, bool withSound) {
    if (!InputActive) return;
    Show(button, true);
    Show(g_Hand, true);
    if (withSound) SoundManager::Instance()->PlaySFX(SFXSounds::button);
}

// Returns the first button in list order that is active along with its parents, or null when none
// is up.
eng::SceneObject* HandWashManager::CurrentButton() const {
    for (const auto* b : {&g_WaterBtn, &g_TowelBtn, &g_SoapBtn, &g_liquidSoapBtn, &g_DryerBtn})
        if (eng::SceneObject* o = b->Get(); o && o->activeInHierarchy()) return o;
    return nullptr;
}

void HandWashManager::PressedStep(eng::SceneObject* button) {
    Show(button, false);
    Show(g_Hand, false);
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    HapticTouchManager::HapticButton();
}

void HandWashManager::Animate(const char* state, float speed) {
    if (eng::Animator* a = myHand.Get()) {
        a->CrossFade(state, kBlend);
        a->speed = speed;
    }
}

void HandWashManager::HandsHome() {
    if (eng::Animator* a = myHand.Get()) eng::LocalMoveTo(a->transform(), glm::vec3(0.0f), kHandsHomeSeconds);
}

void HandWashManager::Water(bool on) {
    Show(Stream(), on);
    IsWaterOn = on;
    Loop(kTapClip, on);
}

// The tap button serves two steps: at sequence 0 it opens the tap, at 2 it starts the rinse. The
// sequence is already 2 while the soaping plays and CanMoveHand is still false, so the button must
// stay hidden until EndRubbing shows it.
void HandWashManager::WashButton() {
    if (!InputActive || CanMoveHand) return;
    if (CurrentSequence == 0) {
        PressedStep(g_WaterBtn.Get());
        CurrentSequence = 1;
        StartRoutine(OpenTap());
    } else if (CurrentSequence == 2) {
        PressedStep(g_WaterBtn.Get());
        CurrentSequence = 3;
        StartRoutine(Rinse());
    }
}

// The water starts 1 s after the press, and the soap button that suits WashType follows 2 s later.
eng::Routine HandWashManager::OpenTap() {
    HandsHome();
    Animate("OPEN_TAP", WashType == HandWashType::TOWEL ? 1.5f : 1.0f);
    progress += 0.15f;
    co_await eng::WaitSeconds{1.0f};
    Water(true);
    co_await eng::WaitSeconds{2.0f};
    ShowButton((WashType == HandWashType::DRYER ? g_liquidSoapBtn : g_SoapBtn).Get(), /*withSound=*/true);
}

void HandWashManager::LiquidWash() {
    if (!InputActive || CurrentSequence != 1 || WashType != HandWashType::DRYER) return;
    PressedStep(g_liquidSoapBtn.Get());
    CurrentSequence = 2;
    StartRoutine(StartSoaping(/*bar=*/false));
}

void HandWashManager::SoapButton() {
    if (!InputActive || CurrentSequence != 1 || WashType != HandWashType::TOWEL) return;
    PressedStep(g_SoapBtn.Get());
    CurrentSequence = 2;
    StartRoutine(StartSoaping(/*bar=*/true));
}

// The liquid soap lathers once the rubbing can start; the bar is picked up first.
eng::Routine HandWashManager::StartSoaping(bool bar) {
    Water(false);
    Animate(bar ? "SOAP" : "TAP_SOAP", bar ? 1.0f : 1.5f);
    progress += 0.1f;
    if (bar) {
        co_await eng::WaitSeconds{0.61f};
        if (eng::Animator* soap = soapAnimator.Get()) soap->CrossFade("Soap Pick", kBlend);
        if (eng::Animator* a = myHand.Get()) a->speed = 1.0f;
        Show(Lather(), true);
        // Waits out the rest of the same two seconds, 1.39 s, so the bar and the liquid soap open
        // the rubbing after an equal delay.
        co_await eng::WaitSeconds{2.0f - 0.61f};
    } else {
        co_await eng::WaitSeconds{2.0f};
        Show(Lather(), true);
    }
    EnableMoveHand();
}

void HandWashManager::EnableMoveHand() {
    if (!InputActive) return;
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, myCam ? myCam.Get() : eng::Camera::main());
    CanMoveHand = true;
}

eng::Routine HandWashManager::Rinse() {
    HandsHome();
    // As long as kHandsHomeSeconds, so the hands are back from their drift before the water runs.
    co_await eng::WaitSeconds{0.5f};
    Water(true);
    Animate("WASH", 1.5f);
    progress += 0.1f;
    co_await eng::WaitSeconds{1.5f};
    Show(Lather(), false);
    ShowButton((WashType == HandWashType::DRYER ? g_DryerBtn : g_TowelBtn).Get(), /*withSound=*/true);
}

void HandWashManager::DryerButton() {
    if (!InputActive || CurrentSequence != 3 || WashType != HandWashType::DRYER) return;
    PressedStep(g_DryerBtn.Get());
    CurrentSequence = 4;
    Animate("WASH_DRY", 1.0f);
    Water(false);
    Loop(kDryerClip, true);
    HandsHome();
    // The tween holds a Ref and checks it on each step, so it writes nothing once the manager is
    // gone. Tagging it with Id() lets EndGame kill it.
    const eng::Ref<HandWashManager> self(this);
    world().tweens.To(progress, 1.0f, kDrySeconds, [self](float p) {
                       if (HandWashManager* m = self.Get()) m->progress = p;
                   })
        .SetTarget(Id());
}

void HandWashManager::TowelButton() {
    if (!InputActive || CurrentSequence != 3 || WashType != HandWashType::TOWEL) return;
    PressedStep(g_TowelBtn.Get());
    CurrentSequence = 4;
    Animate("WASH_TOWEL", 1.0f);
    Water(false);
    HandsHome();
    const eng::Ref<HandWashManager> self(this);
    world().tweens.To(progress, 1.0f, kDrySeconds, [self](float p) {
                       if (HandWashManager* m = self.Get()) m->progress = p;
                   })
        .SetTarget(Id());
    StartRoutine(Towel());
}

eng::Routine HandWashManager::Towel() {
    // The towel leaves its rail 1.5 s after the press and is hidden at 4 s, one second after the
    // tween has filled the progress.
    co_await eng::WaitSeconds{1.5f};
    Show(g_Towel1, false);
    Show(g_Towel2, true);
    Loop(kTowelClip, true);
    co_await eng::WaitSeconds{2.5f};
    Show(g_Towel1, false);
    Show(g_Towel2, false);
}

void HandWashManager::SetEndCam() {
    HideButtons();
    Show(g_SoapBubble1, false);
    Show(g_SoapBubble2, false);
}

// Also has to work in the middle of a step. Routines still waiting are stopped, or they would turn
// the water on or show a button later, and the drying tween is killed so it no longer moves
// progress.
void HandWashManager::EndGame() {
    for (int slot : {kRubClip, kTapClip, kDryerClip, kTowelClip}) Loop(slot, false);
    InputActive = false;
    CanMoveHand = false;
    drag = false;
    IsWaterOn = false;
    if (hand.spot) HideHandHint(scene());
    world().tweens.KillTarget(Id());
    StopAllRoutines();
    sceneObject().SetActive(false);
    Show(Game, false);
}
