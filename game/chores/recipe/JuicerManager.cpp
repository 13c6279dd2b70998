/*
 * Runs the juicing of a recipe, one fruit at a time. SetPosition does the counting at once and
 * leaves the show to IeMakeJuice, which goes through timed steps and reports the progress as the
 * jug starts to fill, not when it is done. ShowFill draws the jug's level, both at the reset and
 * during the fill tween.
 */
#include "game/chores/recipe/JuicerManager.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/SavedKeys.h"
#include "game/chores/recipe/FruitDrag.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

namespace {

// Each delay counts from the step before: the stream starts at 0.8 s, the splash at 1.3 s, the
// pour at 1.8 s, and the jug reaches its new level at about 2.3 s.
constexpr float kStreamAfter = 0.8f;
constexpr float kSplashAfter = 0.5f;
constexpr float kPourAfter = 0.5f;
constexpr float kFillSeconds = 0.5f;

void Loop(int slot, bool on) { SoundManager::Instance()->playSound(slot, on, JuicerManager::kLoopVolume); }

}  // namespace

void JuicerManager::StartGame() {
    ShowAndFrame();
    StartMyGame();
    InputActive = true;
}

void JuicerManager::EndGame() {
    Loop(kPourClip, false);
    Loop(kMotorClip, false);
    IsHapticOn = false;
    if (juiceMovement) juiceMovement->SetActive(false);
    HideAll();
}

void JuicerManager::StartMyGame() {
    progress = 0.0f;
    totalPart = 0;
    IsGameOver = false;
    ShowFill(0.0f);
    const bool tutorialDone = SavedKeys::IsTutorialCompleteJuicer.Get();
    RecipeSetUp(tutorialDone, kTutorialFruit);
    HandHintUntil(tutorialDone);
}

void JuicerManager::Update() {
    if (IsHapticOn) HapticTouchManager::MediumHapticTouch();
}

void JuicerManager::SetPosition(FruitDrag& fruit) {
    fruit.DropIn();
    // Slots count from 0, so the slot is marked before totalPart goes up.
    MarkSlotFilled(totalPart);
    totalPart += 1;
    if (totalPart >= recipeLength()) IsGameOver = true;
    progress = static_cast<float>(totalPart) / static_cast<float>(recipeLength());
    StartRoutine(IeMakeJuice());
    if (!SavedKeys::IsTutorialCompleteJuicer.Get()) {
        HandHintUntil(true);
        SavedKeys::IsTutorialCompleteJuicer.Set(true);
    }
}

eng::Routine JuicerManager::IeMakeJuice() {
    const auto colourOf = [this](int slot) {
        const int id = partListIDs[static_cast<size_t>(slot)];
        return id >= 0 && id < static_cast<int>(partsColors.size()) ? partsColors[static_cast<size_t>(id)]
                                                                     : glm::vec4(1.0f);
    };
    // Copied before the waits, as totalPart may have grown by the time the stream shows.
    const glm::vec4 colour = colourOf(totalPart - 1);
    Loop(kMotorClip, true);
    IsHapticOn = true;
    co_await eng::WaitSeconds{kStreamAfter};
    if (juiceMovement) {
        juiceMovement->SetActive(true);
        if (auto* stream = juiceMovement->GetComponent<eng::MeshRenderer>(); stream && stream->material())
            stream->material()->color = colour;
    }
    co_await eng::WaitSeconds{kSplashAfter};
    if (juicePS) {
        juicePS->startColor = eng::ColorRange(colour);
        juicePS->Play();
    }
    co_await eng::WaitSeconds{kPourAfter};
    if (juiceMovement) juiceMovement->SetActive(false);
    IsHapticOn = false;
    // The jug shows the mean of every fruit juiced so far.
    glm::vec4 mean(0.0f);
    // Red (1, 0, 0) and yellow (1, 1, 0) give (1, 0.5, 0); the alpha is set apart, at 0.95.
    for (int slot = 0; slot < totalPart; ++slot) mean += colourOf(slot);
    if (totalPart > 0) mean /= static_cast<float>(totalPart);
    if (waterMat) waterMat->color = {mean.r, mean.g, mean.b, 0.95f};
    Loop(kPourClip, true);
    const float from = waterMat ? waterMat->GetFloat("_Fill") : 0.0f;
    const eng::Ref<JuicerManager> self(this);
    // Rises from the level now shown: after 2 of 4 fruits the target is 0.5 × 0.1 = 0.05. The Ref
    // lets a step do nothing once the manager is gone.
    world().tweens.To(from, progress * kFullJug, kFillSeconds, [self](float fill) {
        if (JuicerManager* j = self.Get()) j->ShowFill(fill);
    }).SetTarget(sceneObject().Id()).OnComplete([] {
        Loop(kPourClip, false);
        Loop(kMotorClip, false);
    });
    SetProgress(progress);
}

void JuicerManager::ShowFill(float fill) {
    if (waterMat) waterMat->SetFloat("_Fill", fill);
    if (eng::SceneObject* juice = jugJuice.Get()) {
        juice->SetActive(fill > 0.0f);
        // A fill of 0.05 stands at half height.
        juice->transform().SetLocalScale({1.0f, fill / kFullJug, 1.0f});
    }
}
