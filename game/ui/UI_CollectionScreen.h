// UI_CollectionScreen: the end-of-set payout. Back home the mother's bubble counts up the
// set's coins (GameManager.choreMoney, handed over when the flow opens the screen) and offers
// to multiply them for a rewarded video; the player takes either the plain or the multiplied
// amount (CoinsPaid), ten coins fly into the piggy bank and 2.5 s later PayoutFinished asks
// the flow for the home screen (GameManager.CoinsCollected).
//
// One opening pays once: a second Enable while the screen is up, a second tap, or a reward
// that lands after the plain amount was taken changes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinAnim.h"
#include "game/utility/MakeSingleton.h"

class UI_CollectionScreen : public MakeSingleton<UI_CollectionScreen> {
public:
    static constexpr float kCollectSeconds = 2.5f;  // from payment to the home screen
    static constexpr int kFlyingCoins = 10;
    static constexpr const char* kVideoPlacement = "Collect_PleaseMom";

    eng::Ref<eng::SceneObject> momSpeak;  // the speech bubble; its first child is its content
    eng::Ref<eng::Image> coinImg;
    std::vector<eng::Sprite> frames;      // the coin picture's frames; frame 0 is shown
    eng::Ref<eng::SceneObject> nothanks;
    eng::Ref<eng::SceneObject> collect2X;
    eng::Ref<eng::SceneObject> BlueBoard;
    eng::Ref<eng::SceneObject> g1;
    eng::Ref<eng::Text> finalReward;
    eng::Ref<eng::Text> doubleText;
    eng::Ref<eng::Text> t_Get3x;
    eng::Ref<eng::SceneObject> g_PlMom;
    eng::Ref<eng::SceneObject> tr_PiggyCollect;
    eng::Ref<eng::Animator> a_Piggy;
    eng::Ref<eng::Animator> a_Rays;
    std::string coinTemplate = "FlyingCoin";  // resource name of one flying coin
    eng::Ref<eng::SceneObject> tr_CoinAnimParent;
    eng::Ref<eng::SceneObject> tr_CoinCounter;  // the home panel's coin counter, borrowed while shown
    int currentCoinsMultiplier = 3;
    int choreMoney = 0;  // the set's coins, set by the flow before Enable

    eng::Event<int> CoinsPaid;      // the amount taken, for the wallet
    eng::Event<> PayoutFinished;  // the payout is over: home

    void Awake() override;
    void OnEnable() override;

    void Enable();
    void NoThanks();
    void Collect2x();
    void EnablePiggyAnim();
    void Disable();
    void CoinsCOllected();

    // choreMoney times the multiplier, held at the 32-bit limit.
    int MultipliedAmount() const;

private:
    eng::Routine Opening();
    eng::Routine BubbleRoutine();
    void Pay(int amount);
    void ShowAmount(int amount);
    void ShowBubbleContent(bool on);
    void CreateFlyingCoins();
    bool CanPay() const { return sceneObject().activeSelf() && !paid_; }

    bool paid_ = false;  // this opening has paid
    CoinTarget target_;
};
