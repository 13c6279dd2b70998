// UIHandler: the registry of the game's screens, reached through its static instance, and
// the picker of the appreciation word a chore earns as it progresses.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/CHORES_TASK.h"
#include "game/settings/UI_Settings.h"
#include "game/ui/APPRECIATION.h"
#include "game/ui/UI_CollectionScreen.h"
#include "game/ui/UI_Dislouges.h"
#include "game/ui/UI_Gameplay.h"
#include "game/ui/UI_panelEffect.h"

class UIHandler : public eng::Component {
public:
    static inline eng::Ref<UIHandler> _instance;

    eng::Ref<UI_Dislouges> mDialogues;
    eng::Ref<UI_Gameplay> mGameUI;
    eng::Ref<UI_panelEffect> mPanel;
    eng::Ref<UI_CollectionScreen> collection;
    eng::Ref<eng::SceneObject> _upgradeScreen;
    eng::Ref<UI_Settings> _settings;

    using A = APPRECIATION;
    static constexpr std::array shoe_rugs{A::POLISHED, A::GLOSSY, A::SMOOTH};
    static constexpr std::array win_toil_sto_flo_dis{A::SPOTLESS, A::SHINY, A::PRISTINE, A::CLEAN};
    static constexpr std::array iron{A::AWESOME, A::PRECISE};
    static constexpr std::array law_lea_sof{A::CLEAN, A::AWESOME};
    static constexpr std::array swe{A::PERFECT, A::AWESOME, A::PRECISE};
    static constexpr std::array tastyDelicious{A::TASTY, A::DELICIOUS};

    // Localisation keys, one per APPRECIATION value.
    std::array<std::string, 14> AppreciationTextKeys{"amazing", "awesome", "clean",  "excellent", "glossy",
                                                     "perfect", "polished", "precise", "pristine", "shiny",
                                                     "smooth",  "spotless", "tasty",   "delicious"};

    // Registers the instance and lets the settings screen (when built) set up its switches.
    void Awake() override;

    // The settings screen over the home scene: the home panel and the upgrade group give way.
    void Setting();
    // Back to the home panel with its Ready button.
    void BackFromSettings();

    // Hides the HUD's move-on and jump buttons.
    void clearButtoms();
    void playAppriciateEffect();
    // The word for a chore kind (the carpet always earns the same one).
    static APPRECIATION PickAppreciation(CHORES_TASK kind, eng::Random& random);
};
