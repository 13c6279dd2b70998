// FailManager: the failure watch. When failure rules are on (RemoteVariables), the chore
// being played can be lost under its rule: Timer (a countdown that starts at the first
// touch), WrongZone (a gauge the chore fills; full loses) or Mistakes (a number of allowed
// errors). Losing stops the chore and opens the fail screen, which offers to continue after
// a rewarded advert (the chore restarts from scratch with the same layout) or to give up.
//
// The displays and the fail screen are scene objects this shows and hides; the texts and
// fills they show are read from TimerText, TimerFill and WrongZoneFill. Sounds and analytics
// listen to the events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/chores/ChoreFailType.h"
#include "game/utility/MakeSingleton.h"

class ChoreAbstractClass;

class FailManager : public MakeSingleton<FailManager> {
public:
    ChoreFailType CurrentFailType = ChoreFailType::None;
    float CurrentFailTimer = 30.0f;       // seconds left under Timer
    int CurrentFailNumberOfMistakes = 3;  // errors left under Mistakes
    eng::Ref<eng::SceneObject> g_TimerCheck, g_MistakeCheck, g_WrongZoneCheck;  // the three displays
    std::vector<eng::Ref<eng::SceneObject>> g_MistakeIcons;                     // one per allowed error
    float defaultMaxTimer = 30.0f;  // the countdown's full length
    bool IsFailChecking = false;    // the watch is running
    eng::Ref<eng::SceneObject> g_FailScreen;
    bool IsPauseState = false;    // held by screens that open over the chore
    int LevelNumberToReset = 0;   // the layout a retry rebuilds
    bool IsTimerStarted = false;  // the player has touched since the watch was armed

    // The flow listens to these. Raised when the chore is lost, after the fail screen is
    // shown (the chore's input off, loop sounds off, "Level_Failed" analytics).
    eng::Event<> ChoreFailed;
    // Raised for every error counted, with the errors left (the "wrong" sound).
    eng::Event<int> MistakeMade;
    // Continue was paid for: every chore is unloaded and the current one reloaded as a retry,
    // before the watch is armed again.
    eng::Event<> RetryChosen;
    // The player gave up: back home, the set's coins not paid (GameManager.ExitChores).
    eng::Event<> GaveUp;
    // Raised when the fail screen closes either way (loop sounds on).
    eng::Event<> FailScreenClosed;

    // The rewarded advert (Ad_Manager.ShowReward): `reward` runs only if the video was
    // watched through, `close` whenever it ends or cannot be shown. Until the advert
    // gateway sets it, no advert is available: it only closes.
    std::function<void(std::function<void()> reward, std::string placement, std::function<void()> close)> ShowReward =
        [](std::function<void()>, std::string, std::function<void()> close) {
            if (close) close();
        };
    // The interstitial after giving up (Ad_Manager.DislayInterstitial).
    std::function<void()> DislayInterstitial = [] {};

    float CurrentWrongZonePercent() const { return currentWrongZonePercent; }
    // Stored only once the player has touched; before that the gauge stays at 0.
    void CurrentWrongZonePercent(float fraction);

    // The rule, time and mistakes of the chore about to start: its own kind and number of
    // mistakes, and the remote time limit.
    void TakeRulesOf(const ChoreAbstractClass& chore);
    // Arms the watch for the values the flow has set (hides every display, then shows the
    // current rule's); waits for the first touch. Does nothing more while rules are off.
    void InitializeFailCheck();
    // One error under Mistakes; the last allowed one loses the chore.
    void MakeMistake();
    // Progress passed 0.8: the chore can no longer be lost.
    void StopAndRemoveFailCheck();
    void StopFailCheck();
    void LevelFailed();
    // Shows the three displays exactly when failure rules are on.
    void EnableFailStates();
    // The chore is lost.
    void OpenFailScreen();

    // The fail screen's buttons. Continue asks for the "FAIL_CONTINUE" advert and retries
    // only if it was watched; a second tap while it is being asked for, a reward that comes
    // after the screen closed, and a reward that comes twice do nothing.
    void WatchVideoToContinue();
    void VideoWatched();
    void NoThanks();
    void CloseFailScreenByVideo();

    bool IsFailScreenOpen() const { return failScreenOpen_; }
    const std::string& TimerText() const { return timerText_; }  // seconds left, whole
    float TimerFill() const { return timerFill_; }              // elapsed part of the countdown
    float WrongZoneFill() const { return wrongZoneFill_; }

    void Update() override;

    // Failure rules are on (RemoteVariables.IsFailStateEnabled).
    bool RulesOn() const;

private:
    void ShowDisplays(bool timer, bool mistakes, bool wrongZone);
    void Lose();

    float currentWrongZonePercent = 0.0f;
    std::string timerText_;
    float timerFill_ = 0.0f;
    float wrongZoneFill_ = 0.0f;
    bool failScreenOpen_ = false;
    bool advertPending_ = false;
};
