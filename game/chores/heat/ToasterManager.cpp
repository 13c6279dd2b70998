/*
 * Toasts bread on the shared heat scale. The first press of a play lowers the bread, and holding
 * moves the marker and calls Toast, which cooks or burns by zone. Unlike the oven, burning takes
 * progress away. Toast changes only the progress field; Update then passes it to SetProgress,
 * which colours the bread and informs the HUD. A finished toast sets isGameOver, and Update rests
 * until StartMyGame resets the play.
 */
#include "game/chores/heat/ToasterManager.h"

#include <algorithm>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/tutorial/HandHint.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreHost.h"
#include "game/fail/FailManager.h"

namespace {

constexpr float kMarkerY = 0.0f;
constexpr glm::vec3 kBreadOut{0.0f, 0.2f, -0.02f};
constexpr float kBreadDownY = 0.09f;
constexpr float kBreadUpY = 0.18f;
constexpr float kLeverDownY = -0.05f;
constexpr glm::vec4 kWhiteBread{0.98f, 0.94f, 0.82f, 1};
constexpr glm::vec4 kToast{0.62f, 0.36f, 0.12f, 1};

// Moves only the height, keeping the object's current x and z. Earlier tweens on the object are
// killed first, so a rise does not compete with an unfinished drop.
void MoveLocalY(eng::World& world, eng::SceneObject* o, float y, float seconds, float delay = 0.0f,
                eng::Ease ease = eng::Ease::Linear) {
    if (!o) return;
    world.tweens.KillTarget(o->Id());
    glm::vec3 to = o->transform().localPosition();
    to.y = y;
    eng::LocalMoveTo(o->transform(), to, seconds).SetDelay(delay).SetEase(ease);
}

}  // namespace

void ToasterManager::StartGame() {
    if (g_RedGlow) g_RedGlow->SetActive(false);
    ShowAndFrame(game.Get());
    StartMyGame();
    HideHandHint(scene());  // the game's looping hand; the toaster shows its own hint
}

void ToasterManager::SetProgress(float p) {
    p = std::max(p, 0.0f);
    if (matBread) {
        // The blend takes any value from 0 up, while the colour mix is capped at 1 so it cannot
        // run past kToast.
        matBread->SetFloat("_Blend", p);
        matBread->color = glm::mix(kWhiteBread, kToast, std::min(p, 1.0f));
    }
    ForwardProgress(p);
}

// The HUD's text goes back to its colour here too: the next chore must not start red.
void ToasterManager::EndGame() {
    IsToast = false;
    DisableSmoke();
    if (ps_Smoke) ps_Smoke->Stop(true);
    HideAll(game.Get());
}

void ToasterManager::StartMyGame() {
    DisableSmoke();
    if (g_RedGlow) g_RedGlow->SetActive(false);
    Reset();
    if (TutorialText) TutorialText->SetActive(!SavedKeys::IsTutorialCompleteToast.Get());
    InputActive = true;
}

void ToasterManager::Reset() {
    IsInserted = false;
    IsToast = false;
    progress = 0.0f;
    // Toast burns only while the red fill is above zero, so a play starts with it full.
    if (red) red->fillAmount = 1.0f;
    speed = kStartSpeed;
    isGameOver = false;
    if (breads) {
        breads->SetActive(true);
        breads->transform().SetLocalPosition(kBreadOut);
    }
    if (toasterLight) toasterLight->emissionColor = {0, 0, 0, 1};
    if (toasterPush) toasterPush->transform().SetLocalPosition({0, 0, 0});
    if (bar) bar->anchoredPosition = {0.0f, kMarkerY};
    DrawTargets();
    // Puts the bread's colour back to white and the HUD back to 0.
    SetProgress(0.0f);
}

// The smoke and the red progress text form one warning and are cleared together.
void ToasterManager::DisableSmoke() {
    if (ps_Smoke) ps_Smoke->Stop();
    ChoreHost::Instance()->MakeProgressTextRed.Raise(false);
}

void ToasterManager::Update() {
    if (isGameOver) return;
    // With input off (the keys screen, the fail screen, an advert) nothing toasts, and a
    // finger lifted meanwhile is never seen: the hold ends here.
    if (!InputActive) {
        // Only a hold that was under way needs clearing, so this runs once and not on each frame
        // without input.
        if (IsToast) {
            Hum(false);
            if (g_RedGlow) g_RedGlow->SetActive(false);
            DisableSmoke();
        }
        IsToast = false;
        return;
    }
    const float dt = world().time.deltaTime;
    const eng::Input& input = world().input;
    if (input.pointerDown()) {
        IsToast = true;
        // Later presses of the same play find the bread already down and only resume the heat.
        if (!IsInserted) StartToaster();
        StartChangingTargets(IsToast);
    }
    if (input.pointerUp()) {
        Hum(false);
        IsToast = false;
    }
    if (progress < kSafeFrom) {
        DriftZones(dt);
    } else {
        // From kSafeFrom on the borders are fixed: yellow up to x = 400, green up to 800, so only
        // the very end of the scale burns. If burning there drops progress below kSafeFrom, the
        // borders drift again.
        if (yellowBar) yellowBar->fillAmount = 0.5f;
        if (greenBar) greenBar->fillAmount = 1.0f;
    }
    if (IsToast) {
        Toast(dt);
    } else {
        SlideMarker(dt);
        if (g_RedGlow) g_RedGlow->SetActive(false);
        DisableSmoke();
    }
    SetProgress(progress);
}

void ToasterManager::Toast(float dt) {
    Hum(true);
    PushMarker(dt);
    const Zone zone = MarkerZone();
    // With the red fill at zero a marker in the red zone cooks too, and Cook gives it the green
    // rate.
    if (zone == Zone::Yellow || zone == Zone::Green || RedFill() <= 0.0f) {
        Cook(zone, dt, kYellowToastPerSecond, kGreenToastPerSecond);
        if (g_RedGlow) g_RedGlow->SetActive(false);
        DisableSmoke();
    } else {
        progress -= kBurnBackPerSecond * dt;
        FailManager& fail = *FailManager::Instance();
        fail.CurrentWrongZonePercent(fail.CurrentWrongZonePercent() + dt * kBurnPerSecond);
        if (g_RedGlow) g_RedGlow->SetActive(true);
        if (ps_Smoke && !ps_Smoke->isPlaying()) ps_Smoke->Play();
        ChoreHost::Instance()->MakeProgressTextRed.Raise(true);
    }
    // SetProgress floors only its own copy. Without this a long burn at 0 would build up a debt to
    // be cooked off first.
    progress = std::max(progress, 0.0f);
    // The hint stays until toasting has really begun, past 0.1, not just until the first press.
    if (!SavedKeys::IsTutorialCompleteToast.Get() && progress > 0.1f) {
        SavedKeys::IsTutorialCompleteToast.Set(true);
        if (TutorialText) TutorialText->SetActive(false);
    }
    if (progress >= 1.0f) {
        progress = 1.0f;
        IsToast = false;
        isGameOver = true;
        // The hum was turned on at the top of this same call, and Update will not run past its
        // first check again.
        Hum(false);
        ToastDone();
    }
}

// The bread sinks from 0.2 to 0.09 in 1 s; the lever starts 0.2 s later and is down at 0.7 s.
void ToasterManager::StartToaster() {
    IsInserted = true;
    MoveLocalY(world(), breads.Get(), kBreadDownY, 1.0f);
    MoveLocalY(world(), toasterPush.Get(), kLeverDownY, 0.5f, 0.2f);
    if (toasterLight) toasterLight->emissionColor = {1, 0, 0, 1};
}

void ToasterManager::ToastDone() {
    MoveLocalY(world(), breads.Get(), kBreadUpY, 0.5f, 0.0f, eng::Ease::OutBounce);
    MoveLocalY(world(), toasterPush.Get(), 0.0f, 0.5f);
    if (toasterLight) toasterLight->emissionColor = {1, 1, 1, 1};
}
