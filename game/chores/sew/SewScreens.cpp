/*
 * Shows or hides the first-time overlay according to a saved value, and passes a click on the next
 * button on to ClothManager.
 */
#include "game/chores/sew/SewScreens.h"

#include "engine/core/SceneObject.h"
#include "game/SavedKeys.h"
#include "game/chores/sew/ClothManager.h"
#include "game/sound/SoundController.h"
#include "game/utility/EffectsUtil.h"

void SewGamePlayScreen::RefreshBadgeTutorial() {
    if (TutorialBadge) TutorialBadge->SetActive(SavedKeys::TutorialBadge.Get() == 0);
}

void SewGamePlayScreen::HideBadgeTutorial() {
    if (TutorialBadge) TutorialBadge->SetActive(false);
}

void SewLevelCompleteScreen::OnNextButtonClicked() {
    SoundController::PlaySound(SoundController::ButtonClick);
    // The set may be gone when the click effect ends, so the callback checks a Ref. Without a
    // button the next cloth starts at once.
    const eng::Ref<ClothManager> next = cloths;
    const auto startNext = [next] {
        if (ClothManager* m = next.Get()) m->NextClothGamePlay();
    };
    if (eng::SceneObject* button = nextButton.Get()) EffectsUtil::ButtonClickEffect(button->transform(), startNext, 0.2f);
    else startNext();
}
