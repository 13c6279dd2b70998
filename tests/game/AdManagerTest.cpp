// The advert gateway: rewards only through the reward action, every request closes, the
// game silent while an advert plays, and interstitial pacing.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"
#include "game/chores/ChoreManager.h"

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
    t.Seconds(32.0f);
    ChoreManager::Instance()->levelNo = 3;
    ads.DislayInterstitial();
    EXPECT_EQ(SavedKeys::RewardedWatched.Get(), INT32_MAX);
    EXPECT_EQ(SavedKeys::InterstitialsWatched.Get(), INT32_MAX);
}

}  // namespace
