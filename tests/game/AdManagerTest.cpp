// The advert gateway: rewards only through the reward action, every request closes, the
// game silent while an advert plays, and interstitial pacing.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/chores/ChoreManager.h"
#include "game/popups/PopupManager.h"

namespace {

struct AdManagerTest : ::testing::Test {
    TestWorld t;
    Ad_Manager& ads = *Ad_Manager::Instance();
    eng::SimulatedAds& sdk = static_cast<eng::SimulatedAds&>(*eng::Platform::Of(t.world).ads);
    void SetUp() override { t.Seconds(1.5f); }  // the SDK's first adverts load
    void TearDown() override { eng::Audio::SetGlobalVolume(1.0f); }
};

TEST_F(AdManagerTest, MutedWhileAnAdvertPlaysAndBackOnlyWithSoundOn) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        SavedKeys::Sfx.Set(soundOn);
        eng::Audio::SetGlobalVolume(1.0f);
        int rewarded = 0, closed = 0;
        ads.ShowReward([&] { ++rewarded; }, "MORE_KEYS", [&] { ++closed; });
        t.Seconds(2.0f);
        EXPECT_EQ(eng::Audio::GetGlobalVolume(), 0.0f);
        EXPECT_TRUE(Ad_Manager::IsInRewardedAd);
        t.Seconds(6.0f);
        EXPECT_EQ(rewarded, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Ad_Manager::IsInRewardedAd);
        EXPECT_EQ(eng::Audio::GetGlobalVolume(), soundOn ? 1.0f : 0.0f);
    }
    EXPECT_EQ(ads.ADPLACEMENT, "MORE_KEYS");
    EXPECT_EQ(SavedKeys::RewardedWatched.Get(), 2);
}

// The second cannot play while the first does, so it only closes; the first's answers,
// replaced, reach nobody.
TEST_F(AdManagerTest, ANewerRequestReplacesThePendingOnesActions) {
    int first = 0, secondRewarded = 0, secondClosed = 0;
    ads.ShowReward([&] { ++first; }, "Gift_Claim", [&] { ++first; });
    ads.ShowReward([&] { ++secondRewarded; }, "Skip_Chore", [&] { ++secondClosed; });
    t.Seconds(15.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(secondRewarded, 0);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(Ad_Manager::IsInRewardedAd);
}

TEST_F(AdManagerTest, InterstitialsWaitForEnoughChoresAndTime) {
    ChoreManager& chores = *ChoreManager::Instance();
    auto asked = [&] {
        int n = 0;
        for (const auto& r : sdk.requests()) n += r.format == eng::AdFormat::Interstitial && r.placement == "level_complete";
        return n;
    };
    t.Seconds(32.0f);
    chores.levelNo = 2;
    ads.DislayInterstitial();
    EXPECT_EQ(asked(), 0) << "not before the third finished chore";
    chores.levelNo = 3;
    ads.DislayInterstitial();
    EXPECT_EQ(asked(), 1);
    t.Seconds(7.0f);
    ads.DislayInterstitial();
    EXPECT_EQ(asked(), 1) << "not within 30 s of the last one closing";
    t.Seconds(32.0f);
    ads.DislayInterstitial();
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(SavedKeys::InterstitialsWatched.Get(), 2);
}

// Counts kept in the store stop at the largest number rather than wrapping to a negative one.
TEST_F(AdManagerTest, WatchCountsStopAtTheLargestNumber) {
    SavedKeys::RewardedWatched.Set(INT32_MAX);
    SavedKeys::InterstitialsWatched.Set(INT32_MAX);
    ads.ShowReward([] {}, "MORE_KEYS", [] {});
    t.Seconds(40.0f);  // the video, then more than 30 s after it
    ChoreManager::Instance()->levelNo = 3;
    ads.DislayInterstitial();
    EXPECT_EQ(SavedKeys::RewardedWatched.Get(), INT32_MAX);
    EXPECT_EQ(SavedKeys::InterstitialsWatched.Get(), INT32_MAX);
}

// A video the player sat through counts as the last advert: no interstitial follows it
// within the pacing time. One that never played leaves the pacing as it was.
TEST_F(AdManagerTest, AWatchedVideoRestartsInterstitialPacingAndAMissingOneDoesNot) {
    struct Case {
        eng::SimulatedAdsOptions options;
        bool interstitialRightAfter;
    };
    for (const Case& c : {Case{{}, false}, Case{{.fillRate = 1.0, .failure = eng::AdFailure::NoReward}, false},
                          Case{{.fillRate = 0.0}, true}, Case{{.failure = eng::AdFailure::ShowError}, true}}) {
        SCOPED_TRACE(std::string(eng::AdFailureName(c.options.failure)) + " fill " + std::to_string(c.options.fillRate));
        auto fresh = std::make_unique<eng::SimulatedAds>(c.options);
        eng::SimulatedAds& now = *fresh;
        eng::Platform::Of(t.world).ads = std::move(fresh);
        ads.Init();
        ChoreManager::Instance()->levelNo = 3;
        t.Seconds(32.0f);
        ads.ShowReward([] {}, "Skip_Chore", [] {});
        t.Seconds(7.0f);
        EXPECT_FALSE(Ad_Manager::IsInRewardedAd);
        ads.DislayInterstitial();
        int asked = 0;
        for (const auto& r : now.requests()) asked += r.format == eng::AdFormat::Interstitial;
        EXPECT_EQ(asked, c.interstitialRightAfter ? 1 : 0);
    }
}

// Closed before its end: the close action alone runs, and nothing says "not available".
TEST_F(AdManagerTest, AVideoClosedEarlyGrantsNothingAndSaysNothing) {
    eng::Platform::Of(t.world).ads = std::make_unique<eng::SimulatedAds>(eng::SimulatedAdsOptions{.failure = eng::AdFailure::NoReward});
    ads.Init();
    t.Seconds(1.5f);
    int rewarded = 0, closed = 0;
    ads.ShowReward([&] { ++rewarded; }, "UNLOCK_COSTUME", [&] { ++closed; });
    t.Seconds(1.0f);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads.LastRewardedStarted());
    EXPECT_TRUE(PopupManager::Instance()->shown.empty());
    EXPECT_EQ(eng::Audio::GetGlobalVolume(), 1.0f);
}

// The advert counts of 5 ... 100 paced interstitials are attribution marks; the 25th is also
// an add-to-cart. Each is sent when the request passes pacing, whether or not one shows.
TEST_F(AdManagerTest, PacedInterstitialCountsMarkTheirTokensEvenWithoutAnAdvert) {
    eng::Platform::Of(t.world).ads = std::make_unique<eng::SimulatedAds>(eng::SimulatedAdsOptions{.fillRate = 0.0});
    ads.Init();
    std::vector<std::string> tokens;
    AdjustIntegration::Instance()->TokenLogged += [&](std::string_view token) { tokens.emplace_back(token); };
    const auto& events = static_cast<eng::FakeAnalytics&>(*eng::Platform::Of(t.world).analytics).events;
    ChoreManager::Instance()->levelNo = 3;
    const std::vector<std::pair<int, std::string_view>> marks{
        {5, ADJUST_EVENT_TOKENS::watch_inter_5},   {10, ADJUST_EVENT_TOKENS::watch_inter_10},
        {20, ADJUST_EVENT_TOKENS::watch_inter_20}, {25, ADJUST_EVENT_TOKENS::watch_inter_25},
        {50, ADJUST_EVENT_TOKENS::watch_inter_50}, {100, ADJUST_EVENT_TOKENS::watch_inter_100},
        {7, {}}};
    for (const auto& [count, token] : marks) {
        SCOPED_TRACE(count);
        SavedKeys::InterstitialsWatched.Set(count - 1);
        tokens.clear();
        const size_t before = events.size();
        ads.secs = 31;
        ads.DislayInterstitial();
        const std::vector<std::string> expected = token.empty() ? std::vector<std::string>() : std::vector<std::string>(1, std::string(token));
        EXPECT_EQ(tokens, expected);
        std::vector<std::string> sent;
        for (size_t i = before; i < events.size(); ++i) sent.push_back(events[i].name);
        const std::vector<std::string> expectedEvents =
            count == 25 ? std::vector<std::string>({"fb_mobile_add_to_cart", "Interstitial_Shown"}) : std::vector<std::string>({"Interstitial_Shown"});
        EXPECT_EQ(sent, expectedEvents);
    }
}

// The privacy choice reaches the SDK as it is started, before anything is asked of it, and
// a new choice goes straight to it and is kept.
TEST_F(AdManagerTest, ThePrivacyChoiceReachesTheSdkBeforeTheFirstRequest) {
    for (bool agreed : {true, false}) {
        SCOPED_TRACE(agreed);
        SavedKeys::AdsConsent.Set(agreed);
        auto fresh = std::make_unique<eng::SimulatedAds>();
        eng::SimulatedAds& now = *fresh;
        eng::Platform::Of(t.world).ads = std::move(fresh);
        ads.Init();
        EXPECT_EQ(now.consent(), agreed);
        EXPECT_TRUE(now.requests().empty());
        ads.SetConsent(!agreed);
        EXPECT_EQ(now.consent(), !agreed);
        EXPECT_EQ(SavedKeys::AdsConsent.Get(), !agreed);
    }
}

}  // namespace
