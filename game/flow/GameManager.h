// GameManager: runs the chore loop. From the home screen's Ready it enters gameplay, builds
// the set of three chores, loads and starts each one through its holder, finishes it (end
// camera, level + 1, rate prompt, analytics, confetti), moves on 2.7 s later, and after the
// third chore hands over to the XP screen, the collection screen and back home. It also owns
// the set's bookkeeping (choreNo, currTask, choreMoney) and the loop's events.
//
// A set in play is kept in the store (SavedChoreSet) from its start until its coins are paid
// or it is abandoned, so that Ready after a closed or killed app goes on with it: the next
// chore not done, the coins earned so far carried to the payout. An outing is not kept.
//
// Every delay is a one-shot call that is not cancelled when the player leaves; the HUD's
// completion guard makes each chore finish, and move on, once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/SavedChoreSet.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/settings/BuildLinks.h"

class GameManager : public eng::Component {
public:
    static constexpr float kEnterSeconds = 0.5f;
    static constexpr float kConfettiToNextSeconds = 2.0f;
    static constexpr float kShineSeconds = 2.5f;  // a sparkle's life
    static constexpr float kShineGapSeconds = 1.0f;
    static constexpr int kRateEveryLevels = 3;
    static constexpr const char* kRateUrl = BuildLinks::kStore;

    eng::Ref<eng::Camera> MainCamera;
    static inline eng::Ref<GameManager> INSTANCE;
    std::vector<eng::Ref<ChoreParentAbstract>> ChoreSystemParents;  // entry k holds kind k
    eng::Ref<ChoreParentAbstract> CurrentChoreParent;
    eng::Ref<eng::ParticleSystem> confetti;
    int choreNo = 0;     // 0..2 while playing; 3 once the set is done, until home
    int choreMoney = 0;  // the set's coins so far, paid by the collection screen
    int levelNo = 0;     // chores finished in this run
    std::string ShinesTemplate = "Shines";  // resource name of the sparkle
    eng::Ref<eng::SceneObject> tr_ChoreSetsParent;
    eng::Ref<eng::SceneObject> g_FinishChoresScreen;

    static inline eng::Event<> RemoveAllInteractables;  // a chore was completed: pick-ups vanish
    eng::Event<> CompletedAChore;
    eng::Event<float> CompletedAChoreFull;  // with the progress bar's fill
    eng::Event<> SkippedAChore;
    eng::Event<> CompletedAHygieneTask;
    eng::Event<> StartedAChoreSet;
    eng::Event<> FinishedAChoreSet;
    eng::Event<int> CoinsAdded;

    CHORES_TASK currTask = CHORES_TASK::NONE;
    CHORES_TASK debugChore = CHORES_TASK::NONE;
    bool CanGenerateShine = true;

    void Awake() override;
    void Start() override;

    // The stored amounts; writing one stores it and rolls the home panel's counter.
    int Coins() const { return wallet_->Coins(); }
    void Coins(int value) { wallet_->Coins(value); }
    int Keys() const { return wallet_->Keys(); }
    void Keys(int value) { wallet_->Keys(value); }
    CoinsAndKeys& wallet() const { return *wallet_; }
    void AddMoney(int add) { wallet_->AddMoney(add); }  // saturates; raises CoinsAdded
    // The player's answer to personalised adverts, passed on to the advertising SDK.
    void setNetworkConsentsAdverts(bool consent);

    void GamePlayEnter();
    void entergp();
    void GamePlayEnterThroughDebug(CHORES_TASK taskCH);
    // The hygiene task `kind`, one chore outside any set, through the same loading path.
    void EnterHygieneTask(CHORES_TASK kind);
    void entergpThroughDebug();
    void setCurrentTask();
    void InitializedChore();
    void FinishChore(bool choresDone);
    void confettiX(bool choresDone);
    void ChoreFinishFromGame();
    void ChoreNext();
    // The end of a set: the XP screen for `gain`, whose way out is FinishChoreButton.
    void OpenXPScreen(float gain);
    // Leaves the XP screen for home and the collection screen, once per XP screen opened.
    void FinishChoreButton(bool isAdWatched);
    void GoToHomeScreen(bool EnableCollectScreen);
    void CoinsCollected();
    void ExitChores();
    void DisableSystemInput();
    void DisableAllSystem();
    void GenerateShinesBrush(glm::vec3 posiiton, eng::Transform* Parent, float scale);
    void playShines();
    void OnlyConfetti();
    void OpenRateUrl();
    CHORES_TASK getCurrTask() const { return currTask; }
    void SetTask(CHORES_TASK task);

private:
    void EnableShowShine() { CanGenerateShine = true; }
    void After(float seconds, void (GameManager::*step)());
    void StartCurrentTaskOfSet();
    // The set the store kept, when there is one that still fits: its bookkeeping back, and
    // true. A set whose chores were all done goes straight to its payout.
    bool ContinueSavedSet();
    // Keeps the set just built, from its start, unless it is an outing.
    void KeepNewSet();
    void ForgetSavedSet();
    void OnSetPaid(int coins);
    eng::Camera* camera() const;
    void ShowConfetti();
    // Confetti, then 2 s later the jump to the next chore armed by completion `jump`.
    void ConfettiThenJump(int jump);
    void ShowRateOnce(int level);
    template <class... Args>
    void On(eng::Event<Args...>& event, void (GameManager::*handler)(Args...));
    void ListenToChores();
    void ListenToScreens();
    void ListenToFailures();
    void ListenToHygiene();
    // What the screens and the failure watch report.
    void OnChoreCompleted(int money, float fill, bool skipped);
    void OnHygieneTaskCompleted(int money);
    void OnJumpToNext();
    void OnChoreFailed();
    void RetryCurrentChore();

    eng::Ref<CoinsAndKeys> wallet_;
    std::optional<SavedChoreSet> savedSet_;  // the set in play as kept in the store; none for an outing
    bool enteringSet_ = false;  // Ready was tapped; the set starts in kEnterSeconds
    bool setAwaitingHome_ = false;  // an XP screen is up; FinishChoreButton takes it home once
    bool startingHygieneTask_ = false;  // the chore being loaded is a hygiene task
};
