/*
 * Runs the decorate screen: it gathers the variants under the category panels, asks the purchase
 * question for them and shows the progress. A variant hands two actions to OpenPurchasePopup, and
 * Answer runs the one chosen; while either is stored, taps on variants are ignored. Coins and
 * PayCoins use the wallet when there is one and the saved balance otherwise. The list gathered in
 * Start feeds the slot lookups, the redraws and the owned share, so a variant missing from it
 * takes no part in them.
 */
#include "game/room/RoomPurchaseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/UpperCase.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/economy/NumberFormatter.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/room/Purchasable.h"
#include "game/sound/SoundManager.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"

namespace {

void PlayButton() { SoundManager::Instance()->PlaySFX(SFXSounds::button); }

// A button that is not set is passed over. The owner goes along with the action to tie the two
// together.
void Bind(const eng::Ref<eng::Button>& button, eng::Component* owner, std::function<void()> action) {
    if (eng::Button* b = button.Get()) b->onClick.Add(std::move(action), owner);
}

// The same for an object carrying a Button component; an object without one is passed over too.
void Bind(const eng::Ref<eng::SceneObject>& object, eng::Component* owner, std::function<void()> action) {
    if (eng::SceneObject* o = object.Get())
        if (auto* b = o->GetComponent<eng::Button>()) b->onClick.Add(std::move(action), owner);
}

}  // namespace

void RoomPurchaseManager::Start() {
    const eng::Ref<RoomPurchaseManager> self(this);
    Bind(g_DecorateRoomButton, this, [self] { if (self) self->OpenUpgrades(); });
    Bind(g_CloseDecorateRoomButton, this, [self] { if (self) self->CloseUpgrades(); });
    Bind(okBtn, this, [self] { if (self) self->PopupOk(); });
    Bind(noBtn, this, [self] { if (self) self->PopupNo(); });
    // The index is captured by value, so each button keeps its own category number after the loop
    // has moved on.
    for (size_t i = 0; i < CategoryButtons.size(); ++i)
        Bind(CategoryButtons[i], this, [self, i] { if (self) self->SelectCategory(static_cast<int>(i)); });

    // The walls' own colour first, then every owned finish and piece over it: a variant that
    // started earlier and applied itself is applied again, one that starts later applies
    // itself without touching the walls.
    if (OtherWallMat) OtherWallMat->color = DefaultWallColor;
    CollectPurchasables();
    // The walls' own materials are recorded before the redraw below puts finishes over them.
    for (const eng::Ref<Purchasable>& p : purchasables)
        if (p) p->TakeOriginalMaterial();
    started_ = true;
    CheckForUnlocks();
    ShowProgress(OwnedShare());
}

void RoomPurchaseManager::CollectPurchasables() {
    // Emptied first, so that gathering again lists no variant twice.
    purchasables.clear();
    for (const eng::Ref<eng::SceneObject>& panel : CategoryOptions)
        if (eng::SceneObject* o = panel.Get())
            for (Purchasable* p : o->GetComponentsInChildren<Purchasable>(true)) purchasables.emplace_back(p);
}

// Gives plain pointers meant for use at once: Purchasable walks the result within a call and keeps
// none. Variants that no longer exist are left out.
std::vector<Purchasable*> RoomPurchaseManager::SlotOf(const std::string& name) const {
    std::vector<Purchasable*> slot;
    for (const eng::Ref<Purchasable>& p : purchasables)
        if (p && p->Name == name) slot.push_back(p.Get());
    return slot;
}

int RoomPurchaseManager::Coins() const { return wallet ? wallet->Coins() : SavedKeys::Money.Get(); }

// Takes the amount without comparing it with the balance; BuyOkay does that before it calls.
void RoomPurchaseManager::PayCoins(int coins) {
    if (CoinsAndKeys* w = wallet.Get())
        w->Coins(w->Coins() - coins);
    else
        SavedKeys::Money.Set(SavedKeys::Money.Get() - coins);
}

bool RoomPurchaseManager::IsScreenOpen() const { return g_UpgradeScreen && g_UpgradeScreen->activeInHierarchy(); }
// The stored actions serve as the open flag, so a popup opened with two empty actions would count
// as closed.
bool RoomPurchaseManager::IsPopupOpen() const { return static_cast<bool>(callback) || static_cast<bool>(callbackNo); }

void RoomPurchaseManager::OpenUpgrades() {
    Show(g_UpgradeScreen, true);
    Show(g_DecorateRoomButton, false);
    Show(g_CloseDecorateRoomButton, true);
    // SelectCategory also plays the button sound, which is why opening plays none of its own.
    SelectCategory(0);
    // Price colours depend on the balance, which may have changed since the last redraw.
    CheckForUnlocks();
    Show(g_HandUpgrade, false);
    SavedKeys::IsTutorialDoneUpgrades.Set(true);
}

void RoomPurchaseManager::CloseUpgrades() {
    Show(g_UpgradeScreen, false);
    Show(g_DecorateRoomButton, true);
    Show(g_CloseDecorateRoomButton, false);
    PlayButton();
}

void RoomPurchaseManager::SelectCategory(int category) {
    for (size_t i = 0; i < CategoryOptions.size(); ++i) {
        const bool chosen = static_cast<int>(i) == category;
        Show(CategoryOptions[i], chosen);
        // There may be fewer tabs than panels; a panel past the last tab has none to tint.
        if (i < Categories.size())
            if (eng::Image* tab = Categories[i].Get()) tab->color = chosen ? glm::vec4(1.0f) : kTabIdle;
    }
    PlayButton();
}

void RoomPurchaseManager::OpenPurchasePopup(bool IsOnCentre, const std::string& OptionName, float coins, Action Callback,
                                            Action CallbackNo) {
    callback = std::move(Callback);
    callbackNo = std::move(CallbackNo);
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // OptionName is itself a text key: it is looked up first, and the result is put into the
    // purchase sentence.
    if (eng::Text* t = t_PopupText.Get()) t->text = texts.GetText("purchase_x", texts.GetText(OptionName));
    if (eng::Text* t = t_PopupCoinsText.Get()) t->text = NumberFormatter::Instance()->FormatEveryThirdPower(coins, false);
    Show(g_PopupPurchase, true);
    // The screen and its close button are hidden while the question is open, and Answer shows both
    // again.
    Show(g_UpgradeScreen, false);
    if (eng::RectTransform* bg = rt_popUpBG.Get()) bg->anchoredPosition = IsOnCentre ? kPopupCentre : kPopupLow;
    // OK can be pressed only when the balance covers the price now; BuyOkay compares again when
    // the answer arrives.
    if (eng::Button* ok = okBtn.Get()) ok->interactable = coins <= static_cast<float>(Coins());
    Show(g_CloseDecorateRoomButton, false);
}

// The answer is taken once: the actions are cleared before either runs, so a second tap on
// OK (or on the cross) finds nothing to do.
void RoomPurchaseManager::Answer(bool ok) {
    if (!IsPopupOpen()) return;
    Action answer = std::move(ok ? callback : callbackNo);
    callback = nullptr;
    callbackNo = nullptr;
    Show(g_PopupPurchase, false);
    Show(g_UpgradeScreen, true);
    Show(g_CloseDecorateRoomButton, true);
    PlayButton();
    // Run last, once the popup counts as closed, so an action that opens another question does not
    // have its own actions cleared here.
    if (answer) answer();
}

void RoomPurchaseManager::CheckForUnlocks() {
    for (const eng::Ref<Purchasable>& p : purchasables)
        if (p) p->CheckForUnlock();
}

// Counts ownership and not selection, so several variants of one slot can each add to the
// progress.
int RoomPurchaseManager::GetNumberOfItemsPurchased() const {
    return static_cast<int>(std::count_if(purchasables.begin(), purchasables.end(),
                                          [](const eng::Ref<Purchasable>& p) { return p && p->IsUnlocked(); }));
}

float RoomPurchaseManager::OwnedShare() const {
    // With no variants the share is 0, which avoids dividing by zero; otherwise 3 owned of 12 give
    // 0.25.
    if (purchasables.empty()) return 0.0f;
    return static_cast<float>(GetNumberOfItemsPurchased()) / static_cast<float>(purchasables.size());
}

void RoomPurchaseManager::ShowProgress(float fill) {
    if (eng::Image* bar = i_ProgressBar.Get()) bar->fillAmount = fill;
    // The percentage is cut and not rounded: 2 owned of 3 show "66%".
    if (eng::Text* t = t_PercentageText.Get()) t->text = std::to_string(static_cast<int>(fill * 100.0f)) + "%";
}

void RoomPurchaseManager::AnimateRoomUpgrades(bool IsSound) {
    const float from = i_ProgressBar ? i_ProgressBar->fillAmount : 0.0f;
    const eng::Ref<RoomPurchaseManager> self(this);
    // Runs from the fill shown now to the new share, which already counts the purchase because
    // Owned stores it first: buying the second of four goes from 0.25 to 0.5.
    world().tweens.To(from, OwnedShare(), kBarSeconds, [self](float fill) {
        if (self) self->ShowProgress(fill);
    });
    // Without IsSound the icon's pulse is left out along with the sound, and only the bar moves.
    if (!IsSound) return;
    if (eng::SceneObject* icon = g_WhiteIconBG.Get()) {
        const eng::Ref<eng::SceneObject> held(icon);
        // Two Yoyo loops make one swell and return; the end sets the scale to exactly 1, whatever
        // it was when the pulse began.
        eng::ScaleTo(icon->transform(), {1.2f, 1.2f, 1.0f}, 0.3f).SetLoops(2, eng::LoopType::Yoyo).OnComplete([held] {
            if (held) held->transform().SetLocalScale(glm::vec3(1.0f));
        });
    }
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(0.3f, [] { SoundManager::Instance()->PlaySFX(SFXSounds::xp); });
}

// The label rises from the pressed element, beside it in its parent.
void RoomPurchaseManager::FloatLabel(eng::SceneObject& at, const std::string& words) {
    eng::Transform* parent = at.transform().parent();
    // The label needs a parent to stand in and a template to be made from; with either lacking,
    // none appears.
    if (!parent || NotEnoughTemplate.empty()) return;
    eng::SceneObject* label = world().resources.Instantiate(NotEnoughTemplate, parent);
    if (!label) return;
    if (auto* text = label->GetComponentInChildren<eng::Text>(true)) text->text = words;
    auto* to = label->GetComponent<eng::RectTransform>();
    const auto* from = at.GetComponent<eng::RectTransform>();
    // The anchors are copied along with the position, because the same anchoredPosition means the
    // same place only under the same anchors and parent.
    if (to && from) {
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->anchoredPosition = from->anchoredPosition;
    }
    label->SetActive(true);
}

// The text goes where the language puts it ("Not enough COINS", "COINSが足りない").
void RoomPurchaseManager::GenerateNotEnough(eng::SceneObject& at, const std::string& text) {
    FloatLabel(at, LocalizationManager::Instance()->GetText("not_enough", eng::ToUpper(text)));
}

// Shows the given words alone in capitals, where GenerateNotEnough puts them into the "not_enough"
// sentence.
void RoomPurchaseManager::GenerateNotEnoughFull(eng::SceneObject& at, const std::string& text) { FloatLabel(at, eng::ToUpper(text)); }

void RoomPurchaseManager::GetFreeCoins() {
    const eng::Ref<RoomPurchaseManager> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            // The video takes time, and the manager may be gone when the reward arrives; nothing
            // is shown or paid then.
            if (!self) return;
            const LocalizationManager& texts = *LocalizationManager::Instance();
            PopupManager::Instance()->ShowPopup(texts.GetText("awesome"), texts.GetText("got_free_coins", std::to_string(kFreeCoins)));
            if (CoinsAndKeys* w = self->wallet.Get()) w->AddMoney(kFreeCoins);
            // The added coins may bring a variant within reach, so the price colours are redrawn.
            self->CheckForUnlocks();
        },
        kFreeCoinsPlacement, nullptr);
}
