// The end-of-set payout: the plain amount, the multiplied one for a finished video, nothing
// for an unfinished one, and one payment per opening whatever is tapped or arrives late.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "game/SavedKeys.h"
#include "game/economy/CoinAnim.h"
#include "game/popups/PopupManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/support/ChoreLoop.h"
#include "game/ui/UI_CollectionScreen.h"

namespace {

constexpr float kUntilDecline = 5.8f;  // the count-up, the bubble, then 3 s to the decline button
constexpr float kVideoSeconds = 8.0f;  // long enough for a simulated video to play out

struct CollectionScreenTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
    UI_CollectionScreen& screen = *UIHandler::_instance->collection;
    eng::SimulatedAds& sdk = static_cast<eng::SimulatedAds&>(*eng::Platform::Of(t.world).ads);
    std::vector<int> added;

    void SetUp() override {
        t.Seconds(1.5f);  // the first adverts load
        loop.gm->CoinsAdded.Add([this](int coins) { added.push_back(coins); });
    }
    void Open(int money, const char* multiplier) {
        RemoteVariables::Instance()->PleaseMomMultiplier = multiplier;
        loop.gm->choreMoney = money;
        screen.choreMoney = money;  // what the flow hands the screen when it opens it
        screen.Enable();
    }
    size_t FlyingCoins() const { return t.world.scene.FindObjectsOfType<CoinAnim>().size(); }
};

TEST_F(CollectionScreenTest, ThePlainAmountIsPaidOnceAndTheScreenGoesHome) {
    Open(900, "3,5");
    t.Seconds(kUntilDecline);
    EXPECT_EQ(screen.finalReward->text, "900");
    ASSERT_TRUE(screen.nothanks->activeInHierarchy());

    screen.NoThanks();
    screen.NoThanks();
    screen.Collect2x();
    t.Frame();
    EXPECT_EQ(FlyingCoins(), static_cast<size_t>(UI_CollectionScreen::kFlyingCoins));
    EXPECT_FALSE(screen.nothanks->activeInHierarchy());
    EXPECT_FALSE(screen.collect2X->activeInHierarchy());
    screen.Enable();  // a second opening for the same set changes nothing
    t.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);

    EXPECT_EQ(SavedKeys::Money.Get(), 900);
    EXPECT_EQ(added, std::vector<int>{900});
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    EXPECT_EQ(FlyingCoins(), 0u) << "every coin removed itself";
}

TEST_F(CollectionScreenTest, AFinishedVideoPaysTheMultipliedAmountInsteadOfThePlainOne) {
    Open(900, "4,4");
    t.Seconds(2.0f);
    EXPECT_EQ(screen.t_Get3x->text, "4x");
    EXPECT_EQ(screen.doubleText->text, "3600");

    screen.Collect2x();
    t.Seconds(kVideoSeconds);
    screen.NoThanks();  // too late: the video has paid
    t.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);

    EXPECT_EQ(SavedKeys::Money.Get(), 3600);
    EXPECT_EQ(added, std::vector<int>{3600});
    EXPECT_EQ(screen.finalReward->text, "3600");
}

TEST_F(CollectionScreenTest, AVideoClosedEarlyPaysNothingAndLeavesBothWaysOpen) {
    Open(900, "3,5");
    screen.Collect2x();
    t.Seconds(1.0f);
    ASSERT_TRUE(sdk.IsShowing());
    sdk.CloseEarly();
    t.Seconds(kUntilDecline);

    EXPECT_EQ(SavedKeys::Money.Get(), 0);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(screen.collect2X->activeInHierarchy());
    EXPECT_TRUE(screen.nothanks->activeInHierarchy());
    screen.NoThanks();
    t.Frame();
    EXPECT_EQ(SavedKeys::Money.Get(), 900);
}

// "Please, Mom!" with no video, or one that fails: the pop-up says so, nothing is paid, and
// both ways on stay open; the plain amount is one tap away.
TEST_F(CollectionScreenTest, WithNoVideoPleaseMomSaysSoAndThePlainAmountStaysOpen) {
    for (const eng::SimulatedAdsOptions ads : {eng::SimulatedAdsOptions{.fillRate = 0.0},
                                               eng::SimulatedAdsOptions{.failure = eng::AdFailure::ShowError}}) {
        SCOPED_TRACE(eng::AdFailureName(ads.failure));
        eng::Platform::Of(t.world).ads = std::make_unique<eng::SimulatedAds>(ads);
        eng::Platform::Of(t.world).ads->Initialize();
        t.Seconds(1.5f);
        SavedKeys::Money.Set(0);
        added.clear();
        PopupManager& popups = *PopupManager::Instance();
        const size_t said = popups.shown.size();
        Open(900, "3,5");
        screen.Collect2x();
        t.Seconds(kUntilDecline);
        ASSERT_EQ(popups.shown.size(), said + 1);
        EXPECT_EQ(popups.shown.back().title, ChoreLoop::Text("ad_not_available"));
        if (popups.IsPopupOpen()) popups.OkayPopup();
        EXPECT_TRUE(added.empty());
        EXPECT_TRUE(screen.collect2X->activeInHierarchy());
        ASSERT_TRUE(screen.nothanks->activeInHierarchy());
        screen.NoThanks();
        t.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);
        EXPECT_EQ(added, std::vector<int>{900});
    }
}

// A reward that only arrives once the plain amount was taken must not pay a second time.
TEST_F(CollectionScreenTest, ARewardAfterThePlainAmountPaysNothingMore) {
    Open(300, "3,3");
    t.Seconds(kUntilDecline);
    screen.Collect2x();
    screen.NoThanks();  // the advert is still playing
    t.Seconds(kVideoSeconds);
    EXPECT_EQ(SavedKeys::Money.Get(), 300);
    EXPECT_EQ(added, std::vector<int>{300});
}

TEST_F(CollectionScreenTest, NothingEarnedStillRunsTheCoinsAndGoesHome) {
    Open(0, "3,5");
    t.Seconds(kUntilDecline);
    screen.NoThanks();
    t.Frame();
    EXPECT_EQ(FlyingCoins(), static_cast<size_t>(UI_CollectionScreen::kFlyingCoins));
    t.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);
    EXPECT_EQ(added, std::vector<int>{0});
    EXPECT_FALSE(screen.sceneObject().activeSelf());
}

TEST_F(CollectionScreenTest, TheMultiplierComesFromTheRemoteRangeOrItsDefault) {
    struct Case {
        const char* text;
        int min, max;
        bool logged;
    } cases[] = {{"2,2", 2, 2, false}, {"3,5", 3, 5, false}, {"7", 3, 5, false}, {"5,2", 3, 5, true}, {"x,y", 3, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::LogCapture log;
        Open(100, c.text);
        EXPECT_GE(screen.currentCoinsMultiplier, c.min);
        EXPECT_LE(screen.currentCoinsMultiplier, c.max);
        EXPECT_EQ(screen.t_Get3x->text, std::to_string(screen.currentCoinsMultiplier) + "x");
        EXPECT_EQ(log.Count("PleaseMomMultiplier"), c.logged ? 1 : 0);
        screen.NoThanks();
        t.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);
    }
}

}  // namespace
