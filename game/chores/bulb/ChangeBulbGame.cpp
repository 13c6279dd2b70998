/*
 * CurrentGameComponent selects the stage. StartGameComponent puts a motion script on that stage's
 * object and hands it two callbacks: one ends the stage through Callbacks, which adds progress and
 * starts the next stage, the other brings up the hint hand. Update animates the hand while input
 * is active, and once input is off and progress is full it holds the finished look instead.
 */
#include "game/chores/bulb/ChangeBulbGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/bulb/BulbMotionScript.h"
#include "game/chores/bulb/WireMotionScript.h"
#include "game/sound/SoundManager.h"

namespace {

void SetLocalX(eng::Transform& t, float x) {
    glm::vec3 at = t.localPosition();
    at.x = x;
    t.SetLocalPosition(at);
}

}  // namespace

void ChangeBulbGame::StartGame() {
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    sceneObject().SetActive(true);
    InputActive = true;
    progress = 0.0f;
    CurrentGameComponent = 0;
    StartGameComponent();
    // Must come after StartGameComponent, which hides the hand; the other way round the opening
    // hint would vanish at once.
    HandAnimationCallback();
}

void ChangeBulbGame::StartGameComponent() {
    StopHand();
    // The callbacks hold a reference and look the game up on each call, so one that fires after
    // the game is gone does nothing.
    const eng::Ref<ChangeBulbGame> self(this);
    const auto done = [self] {
        if (ChangeBulbGame* game = self.Get()) game->Callbacks();
    };
    const auto hint = [self] {
        if (ChangeBulbGame* game = self.Get()) game->HandAnimationCallback();
    };
    switch (CurrentGameComponent) {
        case 0:
            if (g_NewBulb) g_NewBulb->SetActive(false);
            if (g_OldBulb) {
                g_OldBulb->SetActive(true);
                g_OldBulb->AddComponent<BulbMotionScript>().StartBulbMotion(true, done, hint);
            }
            break;
        case 1:
            if (!g_NewBulb) break;
            SetLocalX(g_NewBulb->transform(), kNewBulbFrom);
            g_NewBulb->SetActive(true);
            // An earlier round or ShowLit may have left the bulb lit.
            SwitchNewBulb(false);
            {
                glm::vec3 at = g_NewBulb->transform().localPosition();
                at.x = kNewBulbAt;
                // The motion script is added only when the slide ends, so a swipe cannot move the
                // bulb while the tween is also setting its position.
                eng::LocalMoveTo(g_NewBulb->transform(), at, kSlideInSeconds).OnComplete([self, done, hint] {
                    ChangeBulbGame* game = self.Get();
                    if (!game || !game->g_NewBulb) return;
                    // The old bulb's three-second slide began just before this two-second one, so
                    // it is hidden about a second before it would arrive.
                    if (game->g_OldBulb) game->g_OldBulb->SetActive(false);
                    game->g_NewBulb->AddComponent<BulbMotionScript>().StartBulbMotion(false, done, hint);
                });
            }
            break;
        case 2:
            if (g_Wire) g_Wire->AddComponent<WireMotionScript>().StartMotion(g_WireMove.Get(), done, hint);
            break;
        default: break;
    }
}

// Removes the finished bulb's motion script, so each bulb stops answering swipes, and advances the
// stage before starting it, since StartGameComponent reads the number. Progress runs 0, 0.405,
// 0.805 and is then set, not added, to exactly 1, the value Update tests for.
void ChangeBulbGame::Callbacks() {
    if (CurrentGameComponent == 0) {
        if (g_OldBulb)
            if (auto* handler = g_OldBulb->GetComponent<BulbMotionScript>()) scene().Destroy(*handler);
        progress += kUnscrewedShare;
        CurrentGameComponent = 1;
        StartGameComponent();
    } else if (CurrentGameComponent == 1) {
        if (g_NewBulb)
            if (auto* handler = g_NewBulb->GetComponent<BulbMotionScript>()) scene().Destroy(*handler);
        progress += kScrewedShare;
        if (g_ChangeTheBulbText) g_ChangeTheBulbText->SetActive(false);
        CurrentGameComponent = 2;
        StartGameComponent();
    } else {
        progress = 1.0f;
        SwitchNewBulb(true);
    }
    SetProgress(progress);
}

void ChangeBulbGame::HandAnimationCallback() {
    if (IsHandInMotion || !g_Hand) return;
    eng::Transform& hand = g_Hand->transform();
    // Undoes a scale that an earlier pulse may have left part way.
    hand.SetLocalScale(kHandScale);
    if (CurrentGameComponent == 2) {
        // The pulse changes only the scale, so both ends are the same point.
        handStartPos = handEndPos = kWireHandAt;
        handMove_ = HandMove::Pulse;
    } else {
        // Stages 0 and 1 slide between the same two points in opposite directions.
        handStartPos = CurrentGameComponent == 0 ? kSwipeLeftFrom : kSwipeRightFrom;
        handEndPos = CurrentGameComponent == 0 ? kSwipeRightFrom : kSwipeLeftFrom;
        handMove_ = HandMove::Slide;
    }
    hand.SetLocalPosition(handStartPos);
    g_Hand->SetActive(true);
    IsHandInMotion = true;
    handClock_ = 0.0f;
}

void ChangeBulbGame::StopHand() {
    handMove_ = HandMove::None;
    IsHandInMotion = false;
    if (g_Hand) g_Hand->SetActive(false);
}

// The slide: a pause, over to the end in 0.75 s, a pause, back to the start at once. The
// pulse: a pause, pressed in over 0.5 s, a pause, out again over 0.5 s during the next pause.
void ChangeBulbGame::AnimateHand(float dt) {
    if (handMove_ == HandMove::None || !g_Hand) return;
    handClock_ += dt;
    eng::Transform& hand = g_Hand->transform();
    if (handMove_ == HandMove::Slide) {
        const float t = std::fmod(handClock_, 2.0f * kSlidePause + kSlideSeconds);
        // The cycle lasts 2.25 s. At t = 1.125 the hand is halfway; from 1.5 on the clamp holds it
        // at the end until the wrap to 0 puts it back at the start.
        const float along = std::clamp((t - kSlidePause) / kSlideSeconds, 0.0f, 1.0f);
        hand.SetLocalPosition(glm::mix(handStartPos, handEndPos, along));
        return;
    }
    const float cycle = 2.0f * kPulsePause + kPulseSeconds;
    const float t = std::fmod(handClock_, cycle);
    float pressed = std::clamp((t - kPulsePause) / kPulseSeconds, 0.0f, 1.0f);
    // The easing out spills into the next 1.5 s cycle: at 1.75 s on the clock t is 0.25 and
    // pressed is 0.5. The first cycle skips it, as nothing has been pressed in yet.
    if (handClock_ >= cycle && t < kPulseSeconds) pressed = 1.0f - t / kPulseSeconds;  // easing out
    hand.SetLocalScale(glm::mix(kHandScale, kHandPressedScale, pressed));
}

void ChangeBulbGame::Update() {
    const eng::Input& in = world().input;
    // A press does not dismiss a pulsing hand; that one stays until StopHand is called from
    // StartGameComponent or EndGame.
    if (InputActive) {
        // A press while the hand slides sends it away: the player knows what to do.
        if (in.pointerDown() && handMove_ == HandMove::Slide) StopHand();
        AnimateHand(world().time.deltaTime);
    } else if (progress >= 1.0f) {
        // Repeated every frame in this state, which works because ShowLit only assigns fixed
        // values.
        ShowLit();
    }
}

void ChangeBulbGame::SwitchNewBulb(bool on) {
    if (newBulbLight) newBulbLight->SetEnabled(on);
    // Without a glass material only the light is switched.
    if (!newBulbGlass) return;
    if (on)
        newBulbGlass->EnableKeyword("_EMISSION");
    else
        newBulbGlass->DisableKeyword("_EMISSION");
    newBulbGlass->emissionColor = on ? glm::vec4(1.0f) : glm::vec4(0, 0, 0, 1);
}

// The finished state at once: the new bulb in and lit, the old one gone, the switch pulled.
void ChangeBulbGame::ShowLit() {
    if (g_NewBulb) {
        SetLocalX(g_NewBulb->transform(), 0.0f);
        g_NewBulb->SetActive(true);
    }
    if (g_OldBulb) g_OldBulb->SetActive(false);
    if (g_WireMove) g_WireMove->transform().SetLocalPosition(WireMotionScript::kPulled);
    SwitchNewBulb(true);
}

void ChangeBulbGame::EndGame() {
    sceneObject().SetActive(false);
    InputActive = false;
    StopHand();
    // A finger still down at the end may never give the motion script its release, so the twist
    // loop is stopped here as well.
    SoundManager::Instance()->playSound(BulbMotionScript::kTwistClip, false, BulbMotionScript::kTwistVolume);
}
