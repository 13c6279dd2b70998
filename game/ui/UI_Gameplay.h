// UI_Gameplay: the HUD of a chore, and the place a chore is completed. Chores report their
// progress here; the HUD lights the two reward coins (above 0.8 and above 0.95), offers the
// move-on button above 0.8, pops appreciation words, completes the chore at 1, and offers a
// skip and an elf for rewarded adverts. Its gift button (GiftRewardManager) may show when it
// comes up and 2 s after each completion that moves on to another chore.
//
// Each chore completes once (SetNextChoreCalled) and moves on once: a completion arms one
// jump to the next chore, which the first of the timer and the jump button takes; leaving
// gameplay disarms it.
//
// The flow calls the HUD and hands it the chore being played and its place in the set; the
// HUD answers with its events, which the flow listens to.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ChoreAbstractClass;
class ChoreParentAbstract;

class UI_Gameplay : public eng::Component {
public:
    static constexpr float kMoveOn = 0.8f;       // first coin, move-on button, minimum reward
    static constexpr float kFullReward = 0.95f;  // second coin, maximum reward
    static constexpr float kGoingOnSeconds = 2.0f;
    static constexpr float kButtonRowSeconds = 4.0f;
    static constexpr float kHygieneFinishSeconds = 1.1f;
    static constexpr const char* kSkipPlacement = "Skip_Chore";
    static constexpr const char* kElfPlacement = "Complete_Elf";

    std::vector<eng::Ref<eng::Image>> choreStatus;  // the three set markers
    eng::Ref<eng::Image> ProgressBar;
    float complete = 0.0f;
    eng::Ref<eng::SceneObject> NextChore;  // its child "Text" holds the label
    eng::Ref<eng::SceneObject> JumpToNext;
    int currChore = 0;
    eng::Ref<eng::SceneObject> coin1, coin2;
    eng::Sprite done, empty;
    eng::Ref<eng::Text> High_price, Low_Price, percDisp;
    eng::Ref<eng::Text> appEffectText;
    eng::Ref<eng::SceneObject> doneBg;  // its first child slides in and out
    eng::Ref<eng::SceneObject> btnsb4finish;
    int money = 0;
    int turn = 1;
    bool ms1 = false, ms2 = false;
    eng::Ref<eng::Image> g_Coin1, g_Coin2;
    eng::Ref<eng::Image> i_TaskProgress;
    eng::Ref<eng::SceneObject> g_ElfScreen;
    eng::Ref<eng::SceneObject> g_SockGameMatched;  // the sock chore's "matched" banner
    std::vector<eng::Ref<eng::SceneObject>> g_ElfRight, g_ElfLeft;
    bool IsSettingHygieneFinish = false;
    bool SetNextChoreCalled = false;
    float Elftime = 5.0f;
    bool IsGoingForNextChore = false;
    bool IsNextButtonEnabled = false;
    // Handed down by the flow: the holder of the chore being played.
    eng::Ref<ChoreParentAbstract> CurrentChoreParent;

    // A chore of the set was completed (GameManager.FinishChore), with the coins it earned,
    // the bar's fill and whether the skip advert paid for it.
    eng::Event<int, float, bool> ChoreCompleted;
    // A hygiene task was completed, with the coins it earned; it goes home 1.1 s later.
    eng::Event<int> HygieneTaskCompleted;
    eng::Event<int> CoinsPaid;      // coins paid at once (a hygiene task's), to the wallet
    eng::Event<> JumpedToNext;      // the completed chore moves on (GameManager.ChoreFinishFromGame)
    eng::Event<> ExitPressed;       // leave the chores for home (GameManager.ExitChores)

    void OnEnable() override;
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override;

    void SetProgress(float prog);
    void SetNextChore();
    void setChoreStatus(int i, bool v);
    void Enable();
    void Disable();
    void EnableSetNextChoreFlag() { SetNextChoreCalled = false; }
    void MakeIsGOingToNextChoreFalse();  // and the gift button may show again
    void skipChore();
    void ElfComplete();
    void ElfSkipComplete();
    void AnimateElf();
    void OnJumpToNext();
    void AvtivateJumpNext();
    void exitGP();
    void SetCoinDetails();
    void ShowSockGameMatched(bool on);
    void MakeProgressTextRed(bool IsMake);
    void CallDelegates();
    void playAppriciateEffect();

    // The jump the latest completion armed (0: none); the flow's timer passes it back, so a
    // timer outlived by its chore's jump does nothing.
    int ArmedJump() const { return armedJump_; }
    void JumpAfterCompletion(int jump);

private:
    ChoreAbstractClass* CurrentChore() const;
    // The chore played is a hygiene task or the last of its set: no next one follows.
    bool IsLastOfItsRun() const;
    void ShowButtonRow();
    void ShowBannerIfShown();
    void LightCoin(eng::SceneObject* coin, eng::Image* icon);
    void SlideDoneBanner();
    void WatchFor(const char* placement, void (UI_Gameplay::*reward)());
    void SkipRewarded();

    int completions_ = 0;   // chores completed through this HUD; names each completion
    int armedJump_ = 0;
    bool completingBySkip_ = false;
    bool advertPending_ = false;
};
