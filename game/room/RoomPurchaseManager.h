// RoomPurchaseManager: the decorate screen of the room view: category tabs, each with a panel
// of variant buttons (Purchasable), the purchase pop-up that previews a variant in the room
// while it asks, the floating "not enough" label, and the bar of how much of the room is
// decorated. Coins come from and go to `wallet`. A purchase takes the coins and stores the
// piece as owned in the same call, so the frame's one store commit keeps both or neither;
// a second OK, or a press on a variant already owned, never pays again.
// It raises SomethingPurchased(slot) after each purchase and Celebrate(where) for the flow's
// confetti and sparkle. The free-coins video pays through the wallet, which raises CoinsAdded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/utility/MakeSingleton.h"

class Purchasable;

class RoomPurchaseManager : public MakeSingleton<RoomPurchaseManager> {
public:
    using Action = std::function<void()>;

    static constexpr int kFreeCoins = 3000;
    static constexpr const char* kFreeCoinsPlacement = "NOT_ENOUGH_COINS_ROOM_UPGRADE";
    static constexpr const char* kVideoPlacement = "ROOM_UPGRADE";
    static constexpr float kNotEnoughPopupSeconds = 2.0f;
    static constexpr float kBarSeconds = 0.5f;
    static constexpr glm::vec2 kPopupCentre{0.0f, -210.0f};
    static constexpr glm::vec2 kPopupLow{0.0f, -841.2f};
    static constexpr glm::vec4 kTabIdle{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr glm::vec4 kPriceTooHigh{1.0f, 0.741f, 0.0f, 1.0f};  // #ffbd00

    std::vector<eng::Ref<eng::SceneObject>> CategoryOptions;  // one panel of variants per tab
    std::vector<eng::Ref<eng::Image>> Categories;             // the tabs, in the same order
    std::vector<eng::Ref<eng::Button>> CategoryButtons;       // pressing a tab selects it
    std::vector<eng::Ref<Purchasable>> purchasables;          // collected at start, panel order
    eng::Ref<eng::SceneObject> g_UpgradeScreen;
    eng::Ref<eng::SceneObject> g_DecorateRoomButton;
    eng::Ref<eng::SceneObject> g_CloseDecorateRoomButton;
    eng::Ref<eng::SceneObject> g_PopupPurchase;
    eng::Ref<eng::Text> t_PopupText;
    eng::Ref<eng::Text> t_PopupCoinsText;
    eng::Ref<eng::RectTransform> rt_popUpBG;
    eng::Ref<eng::Button> okBtn, noBtn;
    eng::Ref<eng::SceneObject> g_HandUpgrade;  // the hint on the decorate button
    std::string NotEnoughTemplate;             // resource name of the floating label; it removes itself
    eng::MaterialPtr OtherWallMat;             // shared by the walls a finish recolours
    glm::vec4 DefaultWallColor{0.714f, 0.694f, 0.612f, 1.0f};  // the other walls' own colour
    eng::Ref<eng::Image> i_ProgressBar;
    eng::Ref<eng::Text> t_PercentageText;
    eng::Ref<eng::SceneObject> g_WhiteIconBG;
    eng::Ref<CoinsAndKeys> wallet;

    eng::Event<const std::string&> SomethingPurchased;
    eng::Event<glm::vec3> Celebrate;  // where the piece is: confetti, the success feel, a sparkle

    void Start() override;

    void OpenUpgrades();
    void CloseUpgrades();
    void SelectCategory(int category);
    void OpenPurchasePopup(bool IsOnCentre, const std::string& OptionName, float coins, Action Callback, Action CallbackNo);
    void PopupOk() { Answer(true); }
    void PopupNo() { Answer(false); }
    void CheckForUnlocks();
    int GetNumberOfItemsPurchased() const;
    float OwnedShare() const;
    void AnimateRoomUpgrades(bool IsSound);
    void GenerateNotEnough(eng::SceneObject& at, const std::string& text);
    void GenerateNotEnoughFull(eng::SceneObject& at, const std::string& text);
    void GetFreeCoins();

    // The variants of one slot, this one included.
    std::vector<Purchasable*> SlotOf(const std::string& name) const;
    int Coins() const;
    void PayCoins(int coins);
    bool IsScreenOpen() const;
    bool IsPopupOpen() const;
    bool started() const { return started_; }

private:
    void CollectPurchasables();
    void Answer(bool ok);
    void ShowProgress(float fill);
    void FloatLabel(eng::SceneObject& at, const std::string& words);

    Action callback;
    Action callbackNo;
    bool started_ = false;
};
