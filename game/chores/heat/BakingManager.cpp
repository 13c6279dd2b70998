/*
 * Runs one bake on the shared heat scale. StartMyGame resets the play and picks a model by the
 * saved count, then Update turns the finger into either Bake, which pushes the marker and cooks or
 * burns by its zone, or SlideMarker. The look of the model is derived from progress in ShowBake.
 * Reaching full progress sets isGameover, which stops Update until StartMyGame runs again.
 */
#include "game/chores/heat/BakingManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/fail/FailManager.h"

namespace {

constexpr float kMarkerY = 0.0f;
constexpr glm::vec4 kDough{0.98f, 0.92f, 0.74f, 1};
constexpr glm::vec4 kBaked{0.72f, 0.42f, 0.16f, 1};

}  // namespace

void BakingManager::StartGame() {
    ShowAndFrame(Game.Get());
    StartMyGame();
    InputActive = true;
}

void BakingManager::EndGame() {
    isFingerDown = false;
    if (smokePS) smokePS->Stop(true);
    HideAll(Game.Get());
}

void BakingManager::StartMyGame() {
    // The count may point past the models (their number may have shrunk): start again at 0.
    if (SavedKeys::CounterBakingGame.Get() >= static_cast<int>(bakeObjects.size())) SavedKeys::CounterBakingGame.Set(0);
    // Must come before the model is chosen, because it hides every bake.
    Reset();
    const size_t chosen = static_cast<size_t>(SavedKeys::CounterBakingGame.Get());
    if (chosen < bakeObjects.size() && bakeObjects[chosen]) {
        bakeObjects[chosen]->SetActive(true);
        skinned = bakeObjects[chosen]->GetComponentInChildren<eng::MeshRenderer>(true);
    }
    // Reset clears only "_Blend"; with progress at 0 this also returns the chosen model's colour
    // and height to raw.
    ShowBake();
    if (g_Tutorial) g_Tutorial->SetActive(!SavedKeys::IsTutorialCompleteBakeGame.Get());
}

void BakingManager::Reset() {
    isGameover = false;
    isFingerDown = false;
    if (g_RedGlow) g_RedGlow->SetActive(false);
    if (bar) bar->anchoredPosition = {0.0f, kMarkerY};
    if (mainBar) mainBar->fillAmount = 0.0f;
    speed = kStartSpeed;
    DrawTargets();
    progress = 0.0f;
    // The same grey that Bake computes for progress 0, so the glow does not jump when cooking
    // starts.
    if (OvenMat) OvenMat->emissionColor = {0.5f, 0.5f, 0.5f, 1};
    for (const eng::Ref<eng::SceneObject>& bake : bakeObjects) {
        if (!bake) continue;
        if (auto* r = bake->GetComponentInChildren<eng::MeshRenderer>(true); r && r->material())
            r->material()->SetFloat("_Blend", 0.0f);
        bake->SetActive(false);
    }
}

void BakingManager::Update() {
    const float dt = world().time.deltaTime;
    if (isGameover) return;
    // With input off (the keys screen, the fail screen, an advert) nothing cooks, and a
    // finger lifted meanwhile is never seen: the hold ends here.
    if (!InputActive) {
        if (isFingerDown) Hum(false);
        isFingerDown = false;
        return;
    }
    const eng::Input& input = world().input;
    if (input.pointerDown()) {
        isFingerDown = true;
        // The routine keeps a reference to this flag and runs while it is true, so pass the member
        // itself, already set.
        StartChangingTargets(isFingerDown);
        if (!SavedKeys::IsTutorialCompleteBakeGame.Get()) {
            SavedKeys::IsTutorialCompleteBakeGame.Set(true);
            if (g_Tutorial) g_Tutorial->SetActive(false);
        }
    }
    if (input.pointerUp()) {
        isFingerDown = false;
        Hum(false);
    }
    DriftZones(dt);
    if (plate) plate->transform().Rotate({0.0f, kPlateDegreesPerSecond * dt, 0.0f});
    if (isFingerDown)
        Bake(dt);
    else
        SlideMarker(dt);
}

void BakingManager::Bake(float dt) {
    Hum(true);
    PushMarker(dt);
    // Read after the push, so the frame is judged by the marker's new place.
    const Zone zone = MarkerZone();
    if (zone == Zone::Red) {
        if (RedFill() > 0.0f) {
            if (smokePS && !smokePS->isPlaying()) smokePS->Play();
            if (g_RedGlow) g_RedGlow->SetActive(true);
            FailManager& fail = *FailManager::Instance();
            fail.CurrentWrongZonePercent(fail.CurrentWrongZonePercent() + dt * kBurnPerSecond);
        }
    } else {
        const float g = progress * 0.5f + 0.5f;
        if (OvenMat) OvenMat->emissionColor = {g, g, g, 1};
        if (smokePS && smokePS->isPlaying()) smokePS->Stop();
        // Staying in the yellow zone would take about 16.7 s for a whole bake, staying in the
        // green about 3.3 s.
        Cook(zone, dt, kYellowBakePerSecond, kGreenBakePerSecond);
        if (g_RedGlow) g_RedGlow->SetActive(false);
    }
    // Capped before the model, the fill and the HUD are updated below, so none of them gets more
    // than 1. Clearing isFingerDown also ends the drawing of new targets.
    if (progress >= 1.0f) {
        progress = 1.0f;
        isFingerDown = false;
        isGameover = true;
        Hum(false);
        // The count may now equal the number of models; StartMyGame wraps it. With three models, 2
        // becomes 3 here and 0 at the next start.
        SavedKeys::CounterBakingGame.Set(SavedKeys::CounterBakingGame.Get() + 1);
    }
    ShowBake();
    if (mainBar) mainBar->fillAmount = progress;
    SetProgress(progress);
}

// The model rises and browns with the progress ("_Blend" 0 raw, 1 baked).
void BakingManager::ShowBake() const {
    eng::MeshRenderer* model = skinned.Get();
    if (!model || !model->material()) return;
    model->material()->SetFloat("_Blend", progress);
    model->material()->color = glm::mix(kDough, kBaked, progress);
    // Only the height grows: at half progress the scale is 1.175.
    model->transform().SetLocalScale({1.0f, 1.0f + kRise * progress, 1.0f});
}
