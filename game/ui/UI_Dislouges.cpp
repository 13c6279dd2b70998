/*
 * Drives the home panel: its buttons and bars, two speech bubbles and the free-coins offer. Start
 * wires the clicks, OnEnable resets the look and books the delayed checks, and the Show methods
 * let callers choose what is visible. The offer goes from CheckForFreeCoins through GetFreeCoins
 * and its pop-up to the video, whose reward arrives in FreeCoinsClaimed. offerOpen_ and
 * videoPending_ follow that path, so that a repeated tap or reward does not count twice. Delayed
 * callbacks hold a Ref and do nothing once their object is gone.
 */
#include "game/ui/UI_Dislouges.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/costumes/CostumeManager.h"
#include "game/home/HomePanel.h"
#include "game/localisation/LocalizationManager.h"
#include "game/popups/PopupManager.h"
#include "game/SavedKeys.h"
#include "game/progression/HygieneManager.h"
#include "game/progression/XPManager.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"

namespace {

void ShowButton(const eng::Ref<eng::Button>& button, bool on) {
    if (eng::Button* b = button.Get()) b->sceneObject().SetActive(on);
}

// A bubble opens to full size or closes to nothing; the text changes once it has opened.
void ScaleBubble(const eng::Ref<eng::SceneObject>& bubble, float to, eng::Ease ease, std::function<void()> then) {
    eng::SceneObject* b = bubble.Get();
    // Without a bubble the follow-up is dropped too, so whatever a caller does in it, such as
    // setting the words, does not happen.
    if (!b) return;
    eng::TweenHandle tween = eng::ScaleTo(b->transform(), glm::vec3(to), UI_Dislouges::kBubbleSeconds).SetEase(ease);
    if (then) tween.OnComplete(std::move(then));
}

}  // namespace

HomePanel* UI_Dislouges::panel() const { return GetComponent<HomePanel>(); }

void UI_Dislouges::Start() {
    const eng::Ref<UI_Dislouges> self(this);
    if (eng::SceneObject* offer = g_FreeCoins.Get())
        if (auto* button = offer->GetComponent<eng::Button>())
            button->onClick.Add([self] { if (self) self->GetFreeCoins(); }, this);
    if (eng::Button* b = RoomBtn.Get()) b->onClick.Add([self] { if (self) self->onGoToRoom.Raise(); }, this);
    if (eng::Button* b = HomeBtn.Get()) b->onClick.Add([self] { if (self) self->onGoToHome.Raise(); }, this);
}

void UI_Dislouges::OnEnable() {
    Show(HygieneManager::Instance()->g_Hand, false);
    Show(g_FreeCoins, false);
    // Both bubbles start closed, so speech cut off by hiding the panel does not leave one open at
    // the next showing.
    for (const eng::Ref<eng::SceneObject>& bubble : {JamesSpeakBubble, MomSpeakBubble})
        if (eng::SceneObject* b = bubble.Get()) b->transform().SetLocalScale(glm::vec3(0.0f));
    const eng::Ref<UI_Dislouges> self(this);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(1.0f, [self] {
        if (self) self->CheckForUpgrades();
    });
    CostumeManager& wardrobe = *CostumeManager::Instance();
    ShowButton(WardRobeButton, !wardrobe.ChosenCostumes().empty());
    wardrobe.CheckWardRobeDot();
    // While Ftue is 0 no offer is planned; CheckForUpgrades holds back on the same value.
    if (SavedKeys::Ftue.Get() > 0) CheckForFreeCoins();
}

void UI_Dislouges::Enable() {
    sceneObject().SetActive(true);
    // Each call hides the Ready and hygiene buttons again, so a caller that wants either one must
    // show it after Enable, not before.
    ShowReady(false);
    ShowHygieneButton(false);
    XPManager::Instance()->CheckForDot();
}

void UI_Dislouges::ShowReady(bool on) {
    if (HomePanel* p = panel()) ShowButton(p->ReadyBtn, on);
}

void UI_Dislouges::ShowHygieneButton(bool on) { ShowButton(HygieneBtn, on); }

void UI_Dislouges::ShowSettings(bool on) {
    if (HomePanel* p = panel()) ShowButton(p->SettingsBtn, on);
}

void UI_Dislouges::ShowTopBar(bool on) {
    // Without a HomePanel the two counters are skipped, but the missions and the room bar below
    // still change.
    if (HomePanel* p = panel()) {
        Show(p->g_CoinBG, on);
        Show(p->g_KeysBG, on);
    }
    Show(g_Missions, on);
    Show(g_UpgradeRoomTop, on);
}

void UI_Dislouges::ShowRoomButtons(bool inRoom) {
    Show(g_UpgradeRoomTop, true);
    // The two buttons are opposites: the room button shows outside the room, the home button
    // inside it.
    ShowButton(RoomBtn, !inRoom);
    ShowButton(HomeBtn, inRoom);
}

// Not while the first-launch story is told: its end shows the room button, and until then a
// hand pointing at it would call the player away from the story's taps.
void UI_Dislouges::CheckForUpgrades() {
    if (SavedKeys::Ftue.Get() == 0) return;
    Show(g_UpgradeRoomTop, true);
}

void UI_Dislouges::MomSpeaks(const std::string& momLines, bool FromBtn) {
    // A line asked for by a button leaves the room bar alone; any other line hides it until
    // MomDone has closed the bubble.
    if (!FromBtn) Show(g_UpgradeRoomTop, false);
    const eng::Ref<UI_Dislouges> self(this);
    ScaleBubble(MomSpeakBubble, 1.0f, eng::Ease::OutBack, [self, momLines, FromBtn] {
        if (!self) return;
        if (eng::Text* t = self->MomText.Get()) t->text = momLines;
        // Hidden a second time because CheckForUpgrades, due a second after OnEnable, may have
        // shown it while the bubble was opening.
        if (!FromBtn) Show(self->g_UpgradeRoomTop, false);
    });
}

void UI_Dislouges::MomDone() {
    // Emptied at once, because MomSpeaks sets its words only when the bubble is fully open: old
    // words would otherwise show again while it grows.
    if (eng::Text* t = MomText.Get()) t->text.clear();
    const eng::Ref<UI_Dislouges> self(this);
    ScaleBubble(MomSpeakBubble, 0.0f, eng::Ease::InBack, [self] {
        if (self) Show(self->g_UpgradeRoomTop, true);
    });
}

void UI_Dislouges::JamesSpeaks(const std::string& jamesLines) {
    Show(g_UpgradeRoomTop, false);
    const eng::Ref<UI_Dislouges> self(this);
    ScaleBubble(JamesSpeakBubble, 1.0f, eng::Ease::OutBack, [self, jamesLines] {
        if (!self) return;
        if (eng::Text* t = self->JamesText.Get()) t->text = jamesLines;
        Show(self->g_UpgradeRoomTop, false);
    });
}

void UI_Dislouges::JamesDone() {
    if (eng::Text* t = JamesText.Get()) t->text.clear();
    // Unlike MomDone, this does not bring back g_UpgradeRoomTop; something else has to, such as
    // ShowRoomButtons or ShowTopBar.
    ScaleBubble(JamesSpeakBubble, 0.0f, eng::Ease::InBack, nullptr);
}

void UI_Dislouges::TapToCont(bool v) { Show(tap, v); }

// The "+1000" rises from where the offer is, above it in the panel.
void UI_Dislouges::FloatReward() {
    eng::SceneObject* offer = g_FreeCoins.Get();
    if (!offer || FreeCoinsRewardTemplate.empty()) return;
    eng::SceneObject* label = world().resources.Instantiate(FreeCoinsRewardTemplate, offer->transform().parent());
    auto* to = label ? label->GetComponent<eng::RectTransform>() : nullptr;
    const auto* from = offer->GetComponent<eng::RectTransform>();
    if (!to || !from) return;
    // An anchored position is measured from the anchors to the pivot, so copying it puts the label
    // on the offer only when those match and both have the same parent.
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
    to->anchoredPosition = from->anchoredPosition;
}

void UI_Dislouges::CheckForFreeCoins() {
    eng::SceneObject* offer = g_FreeCoins.Get();
    if (!offer) return;
    // The wallet's own count comes first; the stored balance is used only when no wallet is set.
    const int coins = wallet ? wallet->Coins() : SavedKeys::Money.Get();
    // The limit itself is already too much: the offer needs a balance strictly below
    // kFreeCoinsBelow.
    if (coins >= kFreeCoinsBelow) {
        offer->SetActive(false);
        return;
    }
    const eng::Ref<eng::SceneObject> shown(offer);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(1.0f, [shown] {
        // The coins may have come meanwhile (a set's payout): ask again when it is due.
        if (shown && SavedKeys::Money.Get() < kFreeCoinsBelow) shown->SetActive(true);
    });
}

void UI_Dislouges::GetFreeCoins() {
    if (offerOpen_) return;  // the second tap of a double tap
    // Stays set through the pop-up and the video. The pop-up's second callback clears it, or, when
    // the video was chosen, the last callback given to ShowReward.
    offerOpen_ = true;
    const LocalizationManager& texts = *LocalizationManager::Instance();
    const eng::Ref<UI_Dislouges> self(this);
    PopupManager::Instance()->ShowPopup(
        texts.GetText("get_free_coins"), texts.GetText("free_coins_message", std::to_string(kFreeCoins)),
        [self] {
            if (self) self->GetFreeCoinsByVideo();
        },
        [self] {
            if (self) self->offerOpen_ = false;
        });
}

void UI_Dislouges::GetFreeCoinsByVideo() {
    // Set again so that the offer counts as open during the video even if the pop-up has run the
    // callback that clears it.
    offerOpen_ = true;
    // Has to be set before ShowReward, since FreeCoinsClaimed ignores a reward that finds it
    // false.
    videoPending_ = true;
    const eng::Ref<UI_Dislouges> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            if (self) self->FreeCoinsClaimed();
        },
        kFreeCoinsPlacement,
        [self] {
            if (!self) return;
            self->offerOpen_ = false;
            // From here on a reward pays nothing, so this code depends on ShowReward reporting the
            // reward before it runs this callback.
            self->videoPending_ = false;
            self->CheckForFreeCoins();
        });
}

// Paid once per video, and stored at once: the coins must survive the app being closed
// straight after the advert.
void UI_Dislouges::FreeCoinsClaimed() {
    if (!videoPending_) return;
    // Cleared before the money is added, so a second report, even one made from inside AddMoney,
    // stops at the check above.
    videoPending_ = false;
    if (CoinsAndKeys* w = wallet.Get()) w->AddMoney(kFreeCoins);  // raises CoinsAdded
    world().prefs().Commit();
    // The "+1000" floats up once the news is closed, where the player sees it, not under the
    // pop-up's dimmed layer.
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // FloatReward reads only the offer's place and parent, so it works even when the offer has
    // been hidden by then.
    const eng::Ref<UI_Dislouges> self(this);
    const auto floatReward = [self] {
        if (self) self->FloatReward();
    };
    // The same callback is given for both outcomes, so the label appears whichever way the player
    // leaves the pop-up.
    PopupManager::Instance()->ShowPopup(texts.GetText("awesome"), texts.GetText("got_free_coins", std::to_string(kFreeCoins)),
                                        floatReward, floatReward);
    // Judged on the new balance: the offer disappears at once if the limit is reached, and is
    // otherwise due again a second later.
    CheckForFreeCoins();
}
