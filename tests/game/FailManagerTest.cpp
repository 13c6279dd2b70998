// The failure watch: each rule with its "first touch" start, the stop above 0.8, pauses,
// and the fail screen, where only a watched advert retries and every path can still close.
#include <gtest/gtest.h>

#include "game/SavedKeys.h"
#include "game/settings/RemoteVariables.h"
#include "support/FixtureChore.h"

namespace {

// A chore under the given rule with failure rules on and the displays in place.
struct Watch : ChoreFlow {
    // Bound while the members are initialised, after the ChoreFlow base, so the manager must exist
    // by then. Each Watch talks to whatever Instance() returns at that moment.
    FailManager& fail = *FailManager::Instance();
    int failed = 0, closed = 0;

    // The rule switch, the displays, the listeners and the chore's settings all go in before
    // Start(), so the chore begins with everything it is to be judged by.
    explicit Watch(ChoreFailType rule, bool rulesOn = true) {
        RemoteVariables::Instance()->IsFailStateEnabled = rulesOn;
        fail.g_TimerCheck = &t.Make("timer display");
        fail.g_MistakeCheck = &t.Make("mistakes display");
        fail.g_WrongZoneCheck = &t.Make("wrong zone display");
        fail.g_FailScreen = &t.Make("fail screen");
        // Hidden by hand, so that finding it active later proves that a loss opened it.
        fail.g_FailScreen->SetActive(false);
        for (int i = 0; i < 3; ++i) fail.g_MistakeIcons.push_back(&t.Make("icon"));
        // Both listeners capture this, so a Watch has to stay where it was built.
        fail.ChoreFailed.Add([this] { ++failed; });
        fail.FailScreenClosed.Add([this] { ++closed; });
        holder.settings = ChoreSettings{100, 300, rule, 3};
        Start();
    }
    void Touch() { t.Tap({500, 500}); }
    // Reads the icons in list order, so the position of each true tells which icon lit, not just
    // how many.
    std::vector<bool> IconsShown() const {
        std::vector<bool> shown;
        for (const auto& icon : fail.g_MistakeIcons) shown.push_back(icon->activeSelf());
        return shown;
    }
};

}  // namespace

TEST(FailManager, RulesOffNothingShowsAndNothingLoses) {
    for (ChoreFailType rule : {ChoreFailType::Timer, ChoreFailType::Mistakes, ChoreFailType::WrongZone}) {
        // A new Watch for each rule, so the failure count starts from 0 every time.
        Watch w(rule, /*rulesOn=*/false);
        EXPECT_FALSE(w.fail.g_TimerCheck->activeSelf() || w.fail.g_MistakeCheck->activeSelf() || w.fail.g_WrongZoneCheck->activeSelf());
        w.Touch();
        // Each input below is enough to lose under its own rule when rules are on: five mistakes
        // against three, a full wrong zone, and 100 s against a 90 s timer.
        for (int i = 0; i < 5; ++i) w.fail.MakeMistake();
        w.fail.CurrentWrongZonePercent(1.0f);
        w.t.Seconds(100.0f);
        EXPECT_EQ(w.failed, 0);
        EXPECT_TRUE(w.chore()->InputActive);
    }
}

TEST(FailManager, TimerStartsAtTheFirstTouch) {
    Watch w(ChoreFailType::Timer);
    EXPECT_TRUE(w.fail.g_TimerCheck->activeSelf());
    EXPECT_FALSE(w.fail.g_MistakeCheck->activeSelf());
    w.t.Seconds(30.0f);
    EXPECT_EQ(w.fail.TimerText(), "90");  // waits for the player
    EXPECT_EQ(w.fail.TimerFill(), 0.0f);

    w.Touch();
    w.t.Seconds(30.0f);
    // Slightly less than 60 of the 90 s remain, so cutting down gives 59 where rounding would give
    // 60.
    EXPECT_EQ(w.fail.TimerText(), "59");  // whole seconds left, cut down
    // The fill grows with time used, not time left: 30 of 90 s is a third. The tolerance absorbs
    // the odd frame.
    EXPECT_NEAR(w.fail.TimerFill(), 1.0f / 3.0f, 0.01f);
    w.t.world.time.timeScale = 0.0f;  // stopped game time stops the countdown
    w.t.Seconds(100.0f);
    EXPECT_EQ(w.failed, 0);
    w.t.world.time.timeScale = 1.0f;
    // Brackets the limit: 30 + 59.5 = 89.5 s of running time is still in play, and one more second
    // makes 90.5 and loses.
    w.t.Seconds(59.5f);
    EXPECT_EQ(w.failed, 0);
    w.t.Seconds(1.0f);
    EXPECT_EQ(w.failed, 1);
    EXPECT_TRUE(w.fail.IsFailScreenOpen());
    EXPECT_TRUE(w.fail.g_FailScreen->activeSelf());
    EXPECT_FALSE(w.chore()->InputActive);
    EXPECT_FALSE(w.fail.IsFailChecking);
    w.t.Seconds(5.0f);
    EXPECT_EQ(w.failed, 1);  // lost once
}

TEST(FailManager, WrongZoneBeforeTheFirstTouchStaysAtZero) {
    Watch w(ChoreFailType::WrongZone);
    w.fail.CurrentWrongZonePercent(0.9f);
    // A report made before the touch is dropped, not kept for later, so the player can't start
    // with part of the zone already spent.
    EXPECT_EQ(w.fail.CurrentWrongZonePercent(), 0.0f);
    w.Touch();
    w.fail.CurrentWrongZonePercent(0.5f);
    w.t.Frame();
    EXPECT_EQ(w.fail.WrongZoneFill(), 0.5f);
    w.fail.CurrentWrongZonePercent(1.0f);
    w.t.Frame();
    EXPECT_EQ(w.failed, 1);
}

TEST(FailManager, EachMistakeShowsOneMoreIconAndTheThirdLoses) {
    Watch w(ChoreFailType::Mistakes);
    std::vector<int> left;
    // The listener receives the number of mistakes left after each one, which is why the list
    // counts down.
    w.fail.MistakeMade.Add([&](int n) { left.push_back(n); });
    EXPECT_EQ(w.IconsShown(), (std::vector<bool>{false, false, false}));
    w.Touch();
    w.fail.MakeMistake();
    // Icons light from the end of the list towards the front. No frame is stepped in this test, so
    // both the icons and the loss are settled inside MakeMistake itself.
    EXPECT_EQ(w.IconsShown(), (std::vector<bool>{false, false, true}));
    w.fail.MakeMistake();
    EXPECT_EQ(w.IconsShown(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(w.failed, 0);
    w.fail.MakeMistake();
    EXPECT_EQ(w.IconsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(w.failed, 1);
    w.fail.MakeMistake();  // the watch is off once lost
    // The fourth call added no entry; a watch still running would have gone below 0.
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
}

TEST(FailManager, PastEightyPercentOrPausedTheChoreCannotBeLost) {
    {
        // The block ends this Watch before the next is built, because both work on the one
        // FailManager.
        Watch w(ChoreFailType::Timer);
        w.Touch();
        w.fail.StopAndRemoveFailCheck();  // what the HUD does once progress passes 0.8
        EXPECT_FALSE(w.fail.g_TimerCheck->activeSelf());
        // 120 s is well past the 90 s limit, so only the stop can have prevented the loss.
        w.t.Seconds(120.0f);
        EXPECT_EQ(w.failed, 0);
    }
    Watch w(ChoreFailType::Mistakes);
    w.Touch();
    w.fail.IsPauseState = true;  // a gift screen is open
    for (int i = 0; i < 5; ++i) w.fail.MakeMistake();
    // Mistakes made during the pause are discarded rather than saved up: the count of those left
    // is still the full 3 after five calls.
    EXPECT_EQ(w.fail.CurrentFailNumberOfMistakes, 3);
    EXPECT_EQ(w.failed, 0);
}

TEST(FailManager, ContinueRebuildsTheSameLayoutAndRearms) {
    Watch w(ChoreFailType::Mistakes);
    // Kept for comparing addresses only. The layout is copied out now, since the lost chore must
    // not be read once the retry has replaced it.
    FixtureChore* lost = w.chore();
    const int layout = lost->layout;
    const std::string played = SavedKeys::AlreadyPlayedIndex(CHORES_TASK::FLOOR_CLEANING).Get();
    std::string placement;
    // Rewards and closes before returning, so the whole retry is finished when
    // WatchVideoToContinue returns, and the close that follows a reward must not undo it.
    w.fail.ShowReward = [&](std::function<void()> reward, std::string asked, std::function<void()> close) {
        placement = asked;
        reward();
        close();
    };
    w.Touch();
    w.t.Drag({10, 10}, {20, 10}, 3);
    for (int i = 0; i < 3; ++i) w.fail.MakeMistake();
    ASSERT_TRUE(w.fail.IsFailScreenOpen());

    // Emptied so that front() is the first report after the retry, not one left from the lost
    // attempt.
    w.hudProgress.clear();
    w.fail.WatchVideoToContinue();
    EXPECT_EQ(placement, "FAIL_CONTINUE");
    EXPECT_FALSE(w.fail.IsFailScreenOpen());
    EXPECT_EQ(w.closed, 1);
    ASSERT_NE(w.chore(), nullptr);
    EXPECT_NE(w.chore(), lost);                   // a fresh copy
    EXPECT_EQ(w.chore()->layout, layout);         // of the same layout
    EXPECT_EQ(SavedKeys::AlreadyPlayedIndex(CHORES_TASK::FLOOR_CLEANING).Get(), played);  // not counted twice
    EXPECT_TRUE(ChoreParentAbstract::IsFromReset);
    EXPECT_EQ(w.hudProgress.front(), 0.0f);       // the HUD starts from 0 again
    EXPECT_TRUE(w.chore()->InputActive);
    EXPECT_TRUE(w.fail.IsFailChecking);           // re-armed, waiting for a touch
    EXPECT_FALSE(w.fail.IsTimerStarted);
    EXPECT_EQ(w.fail.CurrentFailNumberOfMistakes, 3);
    EXPECT_EQ(w.IconsShown(), (std::vector<bool>{false, false, false}));
}

TEST(FailManager, NothingIsGrantedUnlessTheAdvertRewards) {
    Watch w(ChoreFailType::Mistakes);
    // The two answers are held back so the test can pick when, and in what order, the advert
    // replies.
    std::function<void()> pendingReward, pendingClose;
    int asked = 0;
    w.fail.ShowReward = [&](std::function<void()> reward, std::string, std::function<void()> close) {
        ++asked;
        pendingReward = std::move(reward);
        pendingClose = std::move(close);
    };
    int interstitials = 0;
    w.fail.DislayInterstitial = [&] { ++interstitials; };
    w.Touch();
    for (int i = 0; i < 3; ++i) w.fail.MakeMistake();
    FixtureChore* lost = w.chore();

    w.fail.WatchVideoToContinue();
    w.fail.WatchVideoToContinue();  // a second tap while the advert is on its way
    // One request at a time: until the first is answered, another tap asks for nothing. The close
    // below is what frees the button.
    EXPECT_EQ(asked, 1);
    pendingClose();  // closed without the reward
    EXPECT_TRUE(w.fail.IsFailScreenOpen());
    EXPECT_EQ(w.chore(), lost);
    w.fail.WatchVideoToContinue();  // and may be asked for again
    EXPECT_EQ(asked, 2);

    // Leaves with the second request still unanswered. Giving up doesn't wait for the advert, and
    // it exits, shows the interstitial and reports the close once each.
    w.fail.NoThanks();  // the player gives up while it loads
    EXPECT_EQ(w.exits, 1);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(w.closed, 1);
    // This is the second request's reward, as asking again overwrote the first. It must not bring
    // back a chore the player has already left, even when it arrives twice.
    pendingReward();  // the reward arriving now retries nothing
    pendingReward();
    EXPECT_EQ(w.chore(), nullptr);
    EXPECT_FALSE(w.fail.IsFailScreenOpen());
    // With the screen already closed, a further tap is ignored, so the exit isn't counted again.
    w.fail.NoThanks();
    EXPECT_EQ(w.exits, 1);
}

TEST(FailManager, WithoutAnAdvertTheScreenStaysAndGivingUpStillWorks) {
    Watch w(ChoreFailType::Mistakes);
    w.Touch();
    for (int i = 0; i < 3; ++i) w.fail.MakeMistake();
    // This test sets no ShowReward, so the request has nobody to answer it. It must neither retry
    // nor close the screen, or the player would get a free continue or lose the way out.
    w.fail.WatchVideoToContinue();
    EXPECT_TRUE(w.fail.IsFailScreenOpen());
    w.fail.NoThanks();
    EXPECT_EQ(w.exits, 1);
}
