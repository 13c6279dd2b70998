// GiftRewardManager: the gift on the gameplay HUD. From the fourth chore of the game on, the
// HUD's gift button shows on a coin toss each time the HUD comes up and 2 s after each
// completion that moves on to another chore; it goes when its chore completes. Pressing it pauses the chore's failure watch and reveals a random amount of
// coins (1000 × a multiplier from the remote range) on one of the reveal screens; the player
// claims it with a rewarded video, the coins are paid, twenty coins fly into the piggy bank
// and the screens close 2.5 s later. Closing without the video pays nothing.
//
// One reveal pays at most once: a second tap on claim while its video is asked for, or a
// reward landing after the reveal was closed, gives nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinAnim.h"
#include "game/utility/MakeSingleton.h"

class CoinsAndKeys;

class GiftRewardManager : public MakeSingleton<GiftRewardManager> {
public:
    static constexpr int kCoinsPerMultiplier = 1000;
    static constexpr int kFirstGiftLevel = 3;  // levelNo above 2: never in the first three chores
    static constexpr int kFlyingCoins = 20;
    static constexpr float kCollectSeconds = 2.5f;
    static constexpr const char* kVideoPlacement = "Gift_Claim";

    eng::Ref<eng::SceneObject> g_RandomRewardGameplayButton;
    eng::Ref<eng::SceneObject> g_RewardScreenParent;
    std::vector<eng::Ref<eng::SceneObject>> RewardScreens;  // alternative looks of the reveal
    std::vector<eng::Ref<eng::Text>> t_RewardText;          // one per reveal screen
    int CurrentSelectedReward = 0;
    int rewardValue = 0;  // coins
    eng::Ref<eng::SceneObject> g_CoinsCollectScreen;
    eng::Ref<eng::Text> t_YouGot;
    eng::Ref<eng::SceneObject> tr_PiggyCollect;
    eng::Ref<eng::Animator> a_Piggy;
    eng::Ref<eng::Animator> a_Rays;
    std::string coinTemplate = "FlyingCoin";  // resource name of one flying coin
    eng::Ref<eng::SceneObject> tr_CoinAnimParent;
    eng::Ref<eng::ParticleSystem> myParticles;
    // Handed down by whoever places the screens: where the coins are paid.
    eng::Ref<CoinsAndKeys> wallet;
    // The next coin toss of the gift button instead of a random one (1 shows it), once: how a
    // test forces the offer.
    std::optional<int> ForcedToss;

    eng::Event<> ClaimedAGift;

    void Awake() override;

    void EnableGiftButton();
    void ShowRandomReward();
    void ClaimReward();
    void CloseScreen();
    void EnablePiggyAnim();

    bool IsRevealOpen() const { return revealOpen_; }

private:
    void Pay();
    CoinsAndKeys* Wallet() const;

    CoinTarget target_;
    bool revealOpen_ = false;  // a reveal is showing and has not paid
    bool videoPending_ = false;
};
