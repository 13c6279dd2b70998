/*
 * Runs one gift from the HUD button to the payout. ShowRandomReward draws the amount and opens a
 * reveal, ClaimReward asks for the rewarded video, Pay credits the wallet and starts the coin
 * show, and CloseScreen hides everything and lifts the failure pause. revealOpen_ ties the steps
 * together: it is set by the reveal and cleared by paying or closing, and Pay does nothing without
 * it. Callbacks that may run later hold a Ref and check it, so they do nothing once the manager is
 * gone.
 */
#include "game/gifts/GiftRewardManager.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/ads/Ad_Manager.h"
#include "game/chores/ChoreManager.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/sound/SoundManager.h"
#include "game/utility/EProz.h"
#include "game/utility/Show.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

void GiftRewardManager::Awake() {
    SetInstance(this);
    const eng::Ref<GiftRewardManager> self(this);
    target_.EnablePiggyAnim = [self] {
        if (GiftRewardManager* gifts = self.Get()) gifts->EnablePiggyAnim();
    };
}

void GiftRewardManager::EnableGiftButton() {
    bool offered = false;
    if (ChoreManager::Instance()->levelNo >= kFirstGiftLevel) {
        // Range excludes its upper bound, so the toss is 0 or 1 and 1 shows the button. A forced
        // toss is used up only past the level gate; before that it stays in place for a later
        // call.
        offered = (ForcedToss ? *ForcedToss : world().random.Range(0, 2)) == 1;
        ForcedToss.reset();
    }
    Show(g_RandomRewardGameplayButton, offered);
}

void GiftRewardManager::ShowRandomReward() {
    if (revealOpen_) return;
    revealOpen_ = true;
    // The pause outlasts the payment: it holds through the coin show until CloseScreen lifts it.
    FailManager::Instance()->IsPauseState = true;
    eng::Random& random = world().random;
    // The draw is a multiplier, not an amount: a draw of 3 makes 3000 coins. Pay uses this stored
    // value, so the player gets what the reveal showed.
    rewardValue = RemoteVariables::Instance()->GiftRewardsRange().Draw(random) * kCoinsPerMultiplier;

    // With no reveal screens the index falls back to 0 and no draw is made. The label list may be
    // shorter than the screen list, hence the separate bounds check before the text is set.
    CurrentSelectedReward = RewardScreens.empty() ? 0 : random.Range(0, static_cast<int>(RewardScreens.size()));
    const std::string text =
        std::to_string(rewardValue) + " " + LocalizationManager::Instance()->GetText("coins") + " !";
    for (size_t i = 0; i < RewardScreens.size(); ++i) Show(RewardScreens[i], static_cast<int>(i) == CurrentSelectedReward);
    if (static_cast<size_t>(CurrentSelectedReward) < t_RewardText.size())
        if (eng::Text* label = t_RewardText[static_cast<size_t>(CurrentSelectedReward)].Get()) label->text = text;

    Show(g_RewardScreenParent, true);
    SoundManager::Instance()->PlaySFX(SFXSounds::giftReward);
    if (eng::ParticleSystem* particles = myParticles.Get()) particles->Play();
    FacebookAnalyticsIntegration::Instance()->LogEvent("AdClicked", "placement", "Gift");
    AdjustIntegration::Instance()->LogEvent(ADJUST_EVENT_TOKENS::Gift_Clicked);
}

void GiftRewardManager::ClaimReward() {
    if (!revealOpen_ || videoPending_) return;
    // Set before the request so that a second tap returns above; the last callback handed to
    // ShowReward clears it.
    videoPending_ = true;
    const eng::Ref<GiftRewardManager> self(this);
    Ad_Manager::Instance()->ShowReward(
        [self] {
            if (GiftRewardManager* gifts = self.Get()) gifts->Pay();
        },
        kVideoPlacement,
        [self] {
            if (GiftRewardManager* gifts = self.Get()) gifts->videoPending_ = false;
        });
    HapticTouchManager::HapticSuccess();
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
}

void GiftRewardManager::Pay() {
    if (!revealOpen_) return;  // closed meanwhile, or paid already
    revealOpen_ = false;
    for (const auto& screen : RewardScreens) Show(screen, false);
    Show(g_RandomRewardGameplayButton, false);
    if (eng::Text* label = t_YouGot.Get())
        label->text = LocalizationManager::Instance()->GetText("got_coins", std::to_string(rewardValue));
    Show(g_CoinsCollectScreen, true);
    if (a_Piggy) a_Piggy->SetEnabled(false);
    if (a_Rays) a_Rays->SetEnabled(false);

    target_.tr_PiggyCollect = tr_PiggyCollect;
    const eng::Ref<GiftRewardManager> self(this);
    // The collect screen is tested on each call, so after CloseScreen hides it the lookup gives
    // nullptr instead of a target nobody sees.
    CoinAnim::FindTarget = [self]() -> const CoinTarget* {
        GiftRewardManager* gifts = self.Get();
        return gifts && gifts->g_CoinsCollectScreen && gifts->g_CoinsCollectScreen->activeInHierarchy() ? &gifts->target_
                                                                                                       : nullptr;
    };
    eng::Transform* parent = tr_CoinAnimParent ? &tr_CoinAnimParent->transform() : &transform();
    for (int i = 0; i < kFlyingCoins; ++i) world().resources.Instantiate(coinTemplate, parent);

    // Paid and announced at once (AddMoney raises CoinsAdded); the flying coins are decoration.
    if (CoinsAndKeys* w = Wallet()) w->AddMoney(rewardValue);
    // The screens close and the pause lifts before ClaimedAGift is raised, so its listeners find
    // the gift fully put away.
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kCollectSeconds, [self] {
        GiftRewardManager* gifts = self.Get();
        if (!gifts) return;
        gifts->CloseScreen();
        gifts->ClaimedAGift.Raise();
    });
}

// Serves both the end of a paid gift and leaving without the video. Clearing revealOpen_ is what
// makes Pay turn away a reward that arrives after the player has left.
void GiftRewardManager::CloseScreen() {
    revealOpen_ = false;
    for (const auto& screen : RewardScreens) Show(screen, false);
    Show(g_RandomRewardGameplayButton, false);
    Show(g_CoinsCollectScreen, false);
    Show(g_RewardScreenParent, false);
    FailManager::Instance()->IsPauseState = false;
}

void GiftRewardManager::EnablePiggyAnim() { PlayPiggyBank(a_Piggy.Get(), a_Rays.Get()); }

// Prefers the wallet handed down and otherwise searches the scene. The result can be null, so Pay
// checks it before adding coins.
CoinsAndKeys* GiftRewardManager::Wallet() const {
    return wallet ? wallet.Get() : scene().FindObjectOfType<CoinsAndKeys>();
}
