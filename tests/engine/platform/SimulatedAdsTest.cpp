/*
 * Plays simulated adverts inside a test world and checks which callbacks arrive, in which order
 * and on which frame. A test asks for an advert, steps the world by frames or seconds, then takes
 * the list of calls made since it last looked. Show itself calls nothing back; the answers come
 * from later frames. Coins stand for the reward, so a reward granted wrongly or twice shows in the
 * total.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"

namespace {

// A world whose platform plays simulated adverts, and a game that grants coins for them.
struct AdsWorld {
    TestWorld t;
    eng::SimulatedAds* ads = nullptr;
    std::vector<std::string> calls;
    int coins = 0;

    explicit AdsWorld(eng::SimulatedAdsOptions options, bool initialize = true) {
        auto made = std::make_unique<eng::SimulatedAds>(options);
        // The raw pointer is taken before ownership moves to the world's platform, which from then
        // on keeps the adverts alive.
        ads = made.get();
        eng::Platform::Of(t.world).ads = std::move(made);
        // Left out when a test must subscribe first or wants adverts that were never initialized.
        if (initialize) ads->Initialize();
    }

    // The tag goes in front of each call's name, so that two adverts in one test can be told
    // apart. The callbacks hold this and must not outlive the AdsWorld.
    eng::RewardedAdCallbacks Rewarded(const std::string& tag = "") {
        return {[this, tag] { calls.push_back(tag + "started"); },
                [this, tag] {
                    calls.push_back(tag + "rewarded");
                    coins += 100;
                },
                [this, tag] { calls.push_back(tag + "closed"); }};
    }
    eng::InterstitialAdCallbacks Interstitial(const std::string& tag = "") {
        return {[this, tag] { calls.push_back(tag + "started"); }, [this, tag] { calls.push_back(tag + "closed"); }};
    }
    // Hands over the calls and empties the list, so each check sees only what came since the
    // previous one.
    std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(SimulatedAds, RewardedWatchedToTheEndPlaysOnRealTimeWhileTheGameIsStopped) {
    AdsWorld w({.loadSeconds = 0.5f, .advertSeconds = 5.0f});
    w.t.world.time.timeScale = 0.0f;  // the game stops its clock while an advert shows
    // Just past the 0.5 s load, which therefore runs on real time too, since game time is stopped.
    w.t.Seconds(0.6f);
    ASSERT_TRUE(w.ads->IsRewardedReady());

    w.ads->ShowRewarded("double_coins", w.Rewarded());
    EXPECT_EQ(w.Calls(), Calls{}) << "nothing is called from inside Show";
    EXPECT_TRUE(w.ads->IsShowing());

    w.t.Frame();
    EXPECT_EQ(w.Calls(), Calls{"started"});
    const eng::AdOverlayState& overlay = w.ads->overlay();
    EXPECT_TRUE(overlay.showing);
    EXPECT_EQ(overlay.placement, "double_coins");
    // The frame that starts the advert takes nothing off its length yet.
    EXPECT_FLOAT_EQ(overlay.secondsLeft, 5.0f);

    // About 0.1 s of the 5 s should remain; the bounds below leave room for frame steps.
    w.t.Seconds(4.9f);
    EXPECT_EQ(w.Calls(), Calls{});
    EXPECT_GT(overlay.secondsLeft, 0.0f);
    EXPECT_LT(overlay.secondsLeft, 0.2f);
    EXPECT_EQ(w.coins, 0);

    w.t.Seconds(0.2f);
    EXPECT_EQ(w.Calls(), (Calls{"rewarded", "closed"}));
    EXPECT_EQ(w.coins, 100);
    EXPECT_FALSE(w.ads->IsShowing());
    EXPECT_FALSE(overlay.showing);
    EXPECT_FALSE(w.ads->IsRewardedReady()) << "the next advert has yet to load";
    EXPECT_EQ(w.t.world.time.time, 0.0) << "no game time passed";

    // Longer than the 0.5 s that the next advert takes to load.
    w.t.Seconds(1.0f);
    EXPECT_TRUE(w.ads->IsRewardedReady());
    EXPECT_EQ(w.Calls(), Calls{});
}

TEST(SimulatedAds, ClosedEarlyGrantsNothing) {
    AdsWorld w({.loadSeconds = 0.0f});
    w.t.Frame();
    w.ads->ShowRewarded("double_coins", w.Rewarded());
    w.t.Seconds(2.0f);
    w.ads->CloseEarly();
    w.t.Frame();
    EXPECT_EQ(w.Calls(), (Calls{"started", "closed"}));
    EXPECT_FALSE(w.ads->IsShowing());
    // Long enough for a reward that was merely delayed to show up.
    w.t.Seconds(10.0f);
    EXPECT_EQ(w.Calls(), Calls{});
    EXPECT_EQ(w.coins, 0);
}

TEST(SimulatedAds, AnAdvertThatCannotPlayIsClosedOnTheNextFrameWithoutReward) {
    struct Case {
        const char* what;
        eng::SimulatedAdsOptions options;
        bool initialize;
        std::function<void(AdsWorld&)> before;  // runs once the first adverts had time to load
    };
    const Case cases[] = {
        {"no fill", {.fillRate = 0.0, .loadSeconds = 0.1f}, true, nullptr},
        {"error as it starts", {.loadSeconds = 0.1f, .failure = eng::AdFailure::ShowError}, true, nullptr},
        {"not initialised", {.loadSeconds = 0.1f}, false, nullptr},
        {"another advert playing", {.loadSeconds = 0.1f}, true,
         [](AdsWorld& w) { w.ads->ShowInterstitial("level_end", w.Interstitial("other ")); }},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        AdsWorld w(c.options, c.initialize);
        w.t.Seconds(1.0f);
        // For the last case this puts an interstitial on screen, so the rewarded request finds the
        // player busy.
        if (c.before) c.before(w);

        w.ads->ShowRewarded("double_coins", w.Rewarded());
        EXPECT_EQ(w.Calls(), Calls{}) << c.what;
        w.t.Frame();
        const Calls calls = w.Calls();
        // Counts exact names: calls of the other advert carry the "other " prefix and are not
        // mixed in. The refused request gets one close and no start.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "closed"), 1) << c.what;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "started"), 0) << c.what;
        w.t.Seconds(10.0f);
        // rfind with position 0 returns 0 only when the call begins with the prefix, so nothing
        // further may arrive for the refused request.
        for (const std::string& call : w.Calls()) EXPECT_EQ(call.rfind("other ", 0), 0u) << c.what << ": " << call;
        EXPECT_EQ(w.coins, 0) << c.what;
        EXPECT_EQ(log.Count("advert for \"double_coins\" not shown"), 1) << c.what;
    }
}

TEST(SimulatedAds, TheNextAdvertCanBeShownFromOnClosed) {
    AdsWorld w({.loadSeconds = 0.1f, .advertSeconds = 1.0f});
    w.t.Seconds(0.5f);
    eng::RewardedAdCallbacks rewarded = w.Rewarded();
    // Asks for the next advert from inside the callback, so the finished one must no longer count
    // as showing by the time onClosed runs.
    rewarded.onClosed = [&] {
        w.calls.push_back("closed");
        w.ads->ShowInterstitial("after_reward", w.Interstitial("interstitial "));
    };
    w.ads->ShowRewarded("double_coins", rewarded);
    // Covers both adverts of 1 s each, with time to spare.
    w.t.Seconds(3.0f);
    EXPECT_EQ(w.Calls(), (Calls{"started", "rewarded", "closed", "interstitial started", "interstitial closed"}));
    EXPECT_EQ(w.coins, 100);
}

TEST(SimulatedAds, ReadyIsRaisedOnceFromAFrame) {
    // Not initialized yet, so the handler is in place before readiness can be raised.
    AdsWorld w({.fillRate = 0.5, .loadSeconds = 0.0f, .advertSeconds = 0.5f}, false);
    int ready = 0;
    w.ads->onReady += [&] { ++ready; };
    w.ads->Initialize();
    EXPECT_EQ(ready, 0);
    w.t.Frame();
    EXPECT_EQ(ready, 1);
    // At a fill rate of 0.5 loads keep succeeding and failing during these rounds; later fills
    // must not raise onReady again.
    for (int i = 0; i < 5; ++i) {
        w.ads->ShowRewarded("double_coins", w.Rewarded());
        w.ads->ShowInterstitial("level_end", w.Interstitial());
        w.t.Seconds(1.0f);
    }
    // Shows that adverts really played in the loop, without which the unchanged count would prove
    // little.
    EXPECT_GT(w.coins, 0);
    EXPECT_EQ(ready, 1);
}

TEST(SimulatedAds, FillsAreSpreadEvenlyOverLoads) {
    // With a rate of 0.5 every other load fills: the rewarded slot loads first and fills, the
    // interstitial's first load finds nothing and its retry, a load later, fills.
    AdsWorld w({.fillRate = 0.5, .loadSeconds = 1.0f});
    // The first loads end at 1.0 s and the retry at about 2.0 s, so the checks at 1.1 s and 2.1 s
    // fall just after each.
    w.t.Seconds(1.1f);
    EXPECT_TRUE(w.ads->IsRewardedReady());
    EXPECT_FALSE(w.ads->IsInterstitialReady());
    w.t.Seconds(1.0f);
    EXPECT_TRUE(w.ads->IsInterstitialReady());
}

// The no-reward mode plays the advert but closes it on its first frame, as a player tapping
// Close at once would; every failure mode reads back from its command-line name.
TEST(SimulatedAds, TheNoRewardModeClosesEveryAdvertBeforeItsReward) {
    AdsWorld w({.loadSeconds = 0.0f, .failure = eng::AdFailure::NoReward});
    w.t.Frame();
    w.ads->ShowRewarded("double_coins", w.Rewarded());
    w.t.Seconds(1.0f);
    EXPECT_EQ(w.Calls(), (Calls{"started", "closed"}));
    EXPECT_EQ(w.coins, 0);
    EXPECT_EQ(w.ads->shown(eng::AdFormat::Rewarded), 1) << "it did play";
    EXPECT_EQ(w.ads->shown(eng::AdFormat::Interstitial), 0);
    // Turns each mode into its name and back, so a name that only one of the two functions knows
    // fails here.
    for (const eng::AdFailure failure : {eng::AdFailure::None, eng::AdFailure::ShowError, eng::AdFailure::NoReward})
        EXPECT_EQ(eng::AdFailureFromName(eng::AdFailureName(failure)), failure);
}
