// CostumeManager: the wardrobe. It owns the costume screen of the chosen child (a grid of
// Costume buttons), the purchase pop-up and the red dot on the home screen's wardrobe button,
// and it dresses the child in the room: the worn outfit's parts shown, the child's own
// clothes (g_DisablesBoy / g_DisablesGirl; entry 1 is the hair) hidden under any outfit but
// the default one.
// Exactly one outfit of the chosen child is worn after each CheckForUnlocks: when none is
// stored as worn, the default outfits are. A purchase takes the keys and stores the outfit
// as owned in the same frame, so the store's end-of-frame commit keeps both or neither.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/utility/MakeSingleton.h"

class Costume;

class CostumeManager : public MakeSingleton<CostumeManager> {
public:
    using Action = std::function<void()>;
    static constexpr glm::vec2 kPopupCentre{0.0f, -210.0f};
    static constexpr glm::vec2 kPopupLow{0.0f, -841.2f};  // under the child, who wears the preview
    static constexpr float kSparkleScale = 0.4f;
    static constexpr float kSparkleSeconds = 2.5f;
    static constexpr const char* kPriceShortColour = "#ffbd00";  // a price the keys do not cover

    std::vector<eng::Ref<Costume>> BoyCostumes, GirlCostumes;  // each in Index order
    eng::Ref<eng::SceneObject> g_CostumeScreen, g_CostumeScreenMain, g_BoyCostumeScreen, g_GirlCostumeScreen;
    std::vector<eng::Ref<eng::SceneObject>> g_DisablesBoy, g_DisablesGirl;
    eng::Ref<eng::SceneObject> g_WardRobeDot;
    // The purchase pop-up.
    eng::Ref<eng::SceneObject> g_PopupPurchase;
    eng::Ref<eng::Text> t_PopupText, t_PopupCoinsText;
    eng::Ref<eng::RectTransform> rt_popUpBG;
    eng::Ref<eng::Button> okBtn;
    Action callback, callbackNo;

    // Handed down by the scene: the keys, the home panel's buttons the pop-up hides, the
    // confetti, the sparkle played on a new outfit, and the floating "not enough" label.
    eng::Ref<CoinsAndKeys> wallet;
    eng::Ref<eng::SceneObject> readyButton, hygieneButton, roomTutorial;
    eng::Ref<eng::ParticleSystem> confetti;
    std::string ShinesTemplate;
    std::string NotEnoughTemplate;

    using IsSomethingPurchased = eng::Event<const std::string&>;
    IsSomethingPurchased SomethingPurchased;  // a costume was unlocked, with its CostumeName

    int Keys() const;
    void SpendKeys(int keys);
    // The chosen child's list.
    const std::vector<eng::Ref<Costume>>& ChosenCostumes() const;
    bool IsOpen() const;

    void OpenCostumeScreen();
    void CloseCostumeScreen();
    void EnableBoyCostumesUI();
    void EnableGirlCostumesUI();
    void ShowCostume(int index, bool IsBoy);    // preview
    void SelectCostume(int index, bool IsBoy);  // stores which one is worn
    void CheckForUnlocks();
    void CheckWardRobeDot();
    void OpenPurchasePopup(bool IsOnCentre, const std::string& OptionName, int keys, Action Callback, Action CallbackNo);
    void PopupOk();
    void PopupNo();

    // The floating label over `at` (a copy of NotEnoughTemplate, which removes itself):
    // "not enough" with `what` in upper case.
    void GenerateNotEnough(eng::SceneObject& at, const std::string& what);
    // Confetti and a sparkle at the new outfit's first part.
    void Celebrate(const Costume& costume);

private:
    std::vector<eng::Ref<Costume>>& List(bool IsBoy) { return IsBoy ? BoyCostumes : GirlCostumes; }
    const std::vector<eng::Ref<eng::SceneObject>>& Disables(bool IsBoy) const { return IsBoy ? g_DisablesBoy : g_DisablesGirl; }
    void ShowHomeButtons();

    bool readyWasShown_ = false, hygieneWasShown_ = false;  // before the pop-up hid them
};
