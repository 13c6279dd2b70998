/*
 * TakeRulesOf loads the chore's limits, InitializeFailCheck arms the watch, and the first touch
 * sets it going. Update then judges the timer and the gauge, while MakeMistake counts errors as
 * they are reported. A loss under any rule passes through Lose to the fail screen, which
 * VideoWatched or NoThanks closes. IsFailChecking gates the watch and failScreenOpen_ gates the
 * screen's buttons, so late or repeated calls are ignored.
 */
#include "game/fail/FailManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/economy/DecimalText.h"
#include "game/settings/RemoteVariables.h"
#include "game/utility/Show.h"

// Must run before InitializeFailCheck, which takes the countdown's full length from
// CurrentFailTimer. Play uses up both the timer and the mistake count.
void FailManager::TakeRulesOf(const ChoreAbstractClass& chore) {
    CurrentFailType = chore.FailType;
    CurrentFailTimer = RemoteVariables::Instance()->FailStateTimer;
    CurrentFailNumberOfMistakes = chore.FailNumberOfMistakes;
}

bool FailManager::RulesOn() const { return RemoteVariables::Instance()->IsFailStateEnabled; }

void FailManager::ShowDisplays(bool timer, bool mistakes, bool wrongZone) {
    Show(g_TimerCheck, timer);
    Show(g_MistakeCheck, mistakes);
    Show(g_WrongZoneCheck, wrongZone);
}

// A fraction reported before the first touch is stored as 0, not kept for later.
void FailManager::CurrentWrongZonePercent(float fraction) { currentWrongZonePercent = IsTimerStarted ? fraction : 0.0f; }

void FailManager::InitializeFailCheck() {
    ShowDisplays(false, false, false);
    IsTimerStarted = false;
    if (!RulesOn()) return;
    switch (CurrentFailType) {
        case ChoreFailType::Mistakes:
            Show(g_MistakeCheck, true);
            for (const auto& icon : g_MistakeIcons) Show(icon, false);
            break;
        case ChoreFailType::WrongZone:
            Show(g_WrongZoneCheck, true);
            wrongZoneFill_ = 0.0f;
            break;
        case ChoreFailType::Timer:
            defaultMaxTimer = CurrentFailTimer;
            Show(g_TimerCheck, true);
            timerText_ = FormatDecimal(DecimalNumber::FromFloat(CurrentFailTimer), 9);
            timerFill_ = 0.0f;
            break;
        case ChoreFailType::None:
            break;
    }
    IsFailChecking = true;
    IsPauseState = false;
}

void FailManager::Update() {
    if (!IsFailChecking || IsPauseState || !RulesOn()) return;
    // The first touch only starts the watch; the countdown loses its first slice on the next
    // frame.
    if (!IsTimerStarted) {
        if (world().input.pointerDown()) {
            IsTimerStarted = true;
            currentWrongZonePercent = 0.0f;
        }
        return;
    }
    if (CurrentFailType == ChoreFailType::WrongZone) {
        wrongZoneFill_ = currentWrongZonePercent;
        if (currentWrongZonePercent >= 1.0f) Lose();
    } else if (CurrentFailType == ChoreFailType::Timer) {
        CurrentFailTimer -= world().time.deltaTime;
        // The cast drops the fraction, so 12.9 seconds left reads "12".
        timerText_ = std::to_string(static_cast<int>(CurrentFailTimer));
        // With 12 of 30 seconds left the fill is 0.6. A limit of zero counts as full, which avoids
        // dividing by zero.
        timerFill_ = defaultMaxTimer > 0.0f ? (defaultMaxTimer - CurrentFailTimer) / defaultMaxTimer : 1.0f;
        if (CurrentFailTimer <= 0.0f) Lose();
    }
}

void FailManager::MakeMistake() {
    if (!IsFailChecking || IsPauseState || !RulesOn()) return;
    const int left = --CurrentFailNumberOfMistakes;
    MistakeMade.Raise(left);
    // Icons light from the last to the first: with three icons and three errors allowed, the first
    // error leaves 2 and lights index 2, the next lights index 1 as well.
    for (size_t i = 0; i < g_MistakeIcons.size(); ++i) Show(g_MistakeIcons[i], static_cast<int>(i) >= left);
    if (left <= 0) Lose();
}

void FailManager::Lose() {
    // Cleared before the screen opens, so neither Update nor MakeMistake can lose the same chore
    // again.
    IsFailChecking = false;
    OpenFailScreen();
}

void FailManager::StopAndRemoveFailCheck() {
    IsFailChecking = false;
    ShowDisplays(false, false, false);
}

void FailManager::StopFailCheck() { IsFailChecking = false; }

void FailManager::LevelFailed() { OpenFailScreen(); }

void FailManager::EnableFailStates() {
    const bool on = RulesOn();
    ShowDisplays(on, on, on);
}

void FailManager::OpenFailScreen() {
    Show(g_FailScreen, true);
    // Set before ChoreFailed is raised, so its listeners already find the screen open.
    failScreenOpen_ = true;
    advertPending_ = false;
    IsTimerStarted = false;
    ChoreFailed.Raise();
}

void FailManager::WatchVideoToContinue() {
    if (!failScreenOpen_ || advertPending_) return;
    // Must be set before the request: the default ShowReward calls `close` at once, and setting
    // the flag afterwards would leave it stuck and block later taps.
    advertPending_ = true;
    // The advert's callbacks may outlive this manager, so they hold a reference and check it.
    const eng::Ref<FailManager> self(this);
    ShowReward(
        [self] {
            if (FailManager* f = self.Get()) f->VideoWatched();
        },
        "FAIL_CONTINUE",
        [self] {
            if (FailManager* f = self.Get()) f->advertPending_ = false;
        });
}

void FailManager::VideoWatched() {
    if (!failScreenOpen_) return;  // nothing lost, or already continued or given up
    currentWrongZonePercent = 0.0f;
    // Raised before re-arming, so whatever limits the listeners set are the ones
    // InitializeFailCheck reads.
    RetryChosen.Raise();
    InitializeFailCheck();
    CloseFailScreenByVideo();
}

void FailManager::NoThanks() {
    if (!failScreenOpen_) return;
    Show(g_FailScreen, false);
    // Cleared before the events and the interstitial, so a reward arriving from here on is ignored
    // by VideoWatched.
    failScreenOpen_ = false;
    GaveUp.Raise();
    DislayInterstitial();
    FailScreenClosed.Raise();
}

void FailManager::CloseFailScreenByVideo() {
    Show(g_FailScreen, false);
    failScreenOpen_ = false;
    FailScreenClosed.Raise();
}
