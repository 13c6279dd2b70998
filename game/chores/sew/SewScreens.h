// The sewing set's own screens. The gameplay screen carries the first-time overlay (a hand
// pressing and the words to hold); the level-complete screen shows the finished patch's
// praise and a next button that starts another cloth.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/BaseScreen.h"

class ClothManager;

class SewGamePlayScreen : public UIScreenManager::BaseScreen {
public:
    eng::Ref<eng::SceneObject> TutorialBadge;  // the overlay
    eng::Ref<eng::Text> text1Badge;
    eng::Ref<eng::SceneObject> handBadge;

    // The overlay shows only until the first press ("Tutorial_Badge" still 0).
    void RefreshBadgeTutorial();
    void HideBadgeTutorial();
};

class SewLevelCompleteScreen : public UIScreenManager::BaseScreen {
public:
    eng::Ref<eng::SceneObject> nextButton;
    eng::Ref<ClothManager> cloths;

    void OnNextButtonClicked();
};
