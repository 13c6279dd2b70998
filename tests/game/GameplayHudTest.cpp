// The HUD's progress machine and completion: thresholds, the move-on label, one completion
// per chore, what a skip books and when it counts as one.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "game/SavedKeys.h"
#include "game/popups/PopupManager.h"
#include "engine/platform/Platform.h"
#include "game/fail/FailManager.h"
#include "game/gifts/GiftRewardManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/keys/KeysManager.h"
#include "game/progression/XPManager.h"
#include "game/support/ChoreLoop.h"

namespace {

struct GameplayHudTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
    int completed = 0, skipped = 0;

    void SetUp() override {
        loop.gm->CompletedAChore += [this] { ++completed; };
        loop.gm->SkippedAChore += [this] { ++skipped; };
        loop.Enter();
        loop.Seconds(1.0f);  // the first adverts load
    }
    bool NextShown() const { return loop.hud->NextChore->activeSelf(); }
    std::string NextLabel() const { return loop.hud->NextChore->FindChild("Text")->GetComponent<eng::Text>()->text; }
    bool Lit(const eng::Ref<eng::Image>& coin) const { return coin->color.a == 1.0f; }
    // Asks for the skip advert and lets it play to the end.
    void WatchSkip() {
        loop.hud->skipChore();
        loop.Seconds(8.0f);
    }
};

TEST_F(GameplayHudTest, CoinsAndTheMoveOnButtonComeJustAboveTheThresholds) {
    struct Case {
        float progress;
        bool next, coin1, coin2;
    };
    for (const Case& c : {Case{0.8f, false, false, false}, Case{0.81f, true, true, false}, Case{0.95f, true, true, false},
                          Case{0.96f, true, true, true}}) {
        SCOPED_TRACE(c.progress);
        loop.hud->IsNextButtonEnabled = false;
        loop.hud->NextChore->SetActive(false);
        loop.hud->SetProgress(0.0f);
        loop.hud->SetProgress(c.progress);
        EXPECT_EQ(NextShown(), c.next);
        EXPECT_EQ(Lit(loop.hud->g_Coin1), c.coin1);
        EXPECT_EQ(Lit(loop.hud->g_Coin2), c.coin2);
    }
    EXPECT_EQ(completed, 0);
}

TEST_F(GameplayHudTest, TheLastChoreOfASetOffersFinishTheOthersNext) {
    for (const char* expected : {"Next", "Next", "Finish"}) {
        loop.hud->SetProgress(0.85f);
        EXPECT_EQ(NextLabel(), expected);
        loop.hud->SetNextChore();  // the move-on button
        loop.Seconds(3.0f);
    }
    EXPECT_EQ(completed, 3);
}

TEST_F(GameplayHudTest, ZeroToOneInOneReportCompletesOnceAtTheMaximum) {
    loop.hud->SetProgress(1.0f);
    loop.hud->SetProgress(1.0f);
    loop.hud->SetNextChore();  // a late tap on the button as well
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loop.gm->choreMoney, ChoreLoop::kMaximumReward);
    EXPECT_TRUE(Lit(loop.hud->g_Coin1));
    EXPECT_TRUE(Lit(loop.hud->g_Coin2));
    const std::string word = loop.hud->appEffectText->text;
    EXPECT_TRUE(word == "Clean!" || word == "Awesome!") << word << ": floor cleaning earns a word from its list";
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 1);
}

TEST_F(GameplayHudTest, ASkipAtHalfWayPaysNothingAndOnlyItCountsAsASkip) {
    loop.hud->SetProgress(0.5f);
    WatchSkip();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(loop.gm->choreMoney, 0);

    // The next chore finished by hand is not a skip, though the last advert was the skip's.
    loop.Seconds(2.0f);
    ASSERT_EQ(loop.gm->currTask, CHORES_TASK::IRONING);
    loop.PlayCurrentChore();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(skipped, 1);
}

TEST_F(GameplayHudTest, ASkipAdvertClosedEarlyGrantsNothingAndCanBeAskedAgain) {
    auto& ads = static_cast<eng::SimulatedAds&>(*eng::Platform::Get().ads);
    loop.hud->skipChore();
    loop.Seconds(2.0f);
    ads.CloseEarly();
    loop.Seconds(1.5f);  // closed, and the next advert loaded
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(loop.chore()->InputActive);
    WatchSkip();
    EXPECT_EQ(completed, 1);
}

TEST_F(GameplayHudTest, WithNoAdvertToShowTheSkipSaysSoAndStillLetsGo) {
    eng::Platform::Get().ads = std::make_unique<eng::SimulatedAds>(eng::SimulatedAdsOptions{.fillRate = 0.0});
    eng::Platform::Get().ads->Initialize();
    WatchSkip();
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(PopupManager::Instance()->shown.size(), 1u);
    EXPECT_EQ(PopupManager::Instance()->shown[0].title, "Video not available");
    WatchSkip();  // the button is free again: a second ask reaches the SDK
    EXPECT_EQ(PopupManager::Instance()->shown.size(), 2u);
    EXPECT_EQ(completed, 0);
}

// Skip and the elf, with no advert to show or one that fails: each press says so in the
// player's language, grants nothing, and leaves the chore playable and the button free.
TEST_F(GameplayHudTest, EveryHudVideoButtonSaysWhenNoVideoCanPlay) {
    struct Case {
        const char* name;
        bool elf;  // the elf button, else skip
        eng::SimulatedAdsOptions ads;
    };
    for (const Case& c : {Case{"skip, no fill", false, {.fillRate = 0.0}},
                          Case{"skip, show error", false, {.failure = eng::AdFailure::ShowError}},
                          Case{"elf, no fill", true, {.fillRate = 0.0}},
                          Case{"elf, show error", true, {.failure = eng::AdFailure::ShowError}}}) {
        SCOPED_TRACE(c.name);
        eng::Platform::Get().ads = std::make_unique<eng::SimulatedAds>(c.ads);
        eng::Platform::Get().ads->Initialize();
        loop.Seconds(1.5f);
        PopupManager& popups = *PopupManager::Instance();
        for (int press = 0; press < 2; ++press) {
            const size_t said = popups.shown.size();
            if (c.elf)
                loop.hud->ElfComplete();
            else
                loop.hud->skipChore();
            loop.Seconds(8.0f);
            ASSERT_EQ(popups.shown.size(), said + 1) << "press " << press;
            EXPECT_EQ(popups.shown.back().title, ChoreLoop::Text("ad_not_available"));
            EXPECT_EQ(popups.shown.back().message, ChoreLoop::Text("check_connection"));
            if (popups.IsPopupOpen()) popups.OkayPopup();
        }
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(loop.chore()->InputActive);
    }
}

// The banner is up during a chore (a second after the HUD shows), down while a full screen
// covers the chore, back when the last one closes, and down for good once the HUD hides.
TEST_F(GameplayHudTest, TheBannerShowsDuringAChoreButNotUnderAFullScreen) {
    const eng::Ads& sdk = *eng::Platform::Get().ads;
    EXPECT_TRUE(sdk.overlay().banner);
    struct Screen {
        const char* name;
        eng::SceneObject* object;
    };
    for (const Screen& screen : {Screen{"fail", FailManager::Instance()->g_FailScreen.Get()},
                                 Screen{"keys", KeysManager::Instance()->g_KeysScreen.Get()},
                                 Screen{"gift", GiftRewardManager::Instance()->g_RewardScreenParent.Get()},
                                 Screen{"experience", XPManager::Instance()->g_XPScreen.Get()}}) {
        SCOPED_TRACE(screen.name);
        ASSERT_NE(screen.object, nullptr);
        screen.object->SetActive(true);
        loop.Frames(1);
        EXPECT_FALSE(sdk.overlay().banner);
        screen.object->SetActive(false);
        loop.Frames(1);
        EXPECT_TRUE(sdk.overlay().banner);
    }
    eng::SceneObject& fail = *FailManager::Instance()->g_FailScreen;
    fail.SetActive(true);
    loop.hud->Disable();
    fail.SetActive(false);
    EXPECT_FALSE(sdk.overlay().banner) << "home, with no HUD: a screen closing brings no banner back";
}

TEST_F(GameplayHudTest, TheElfFillsTheBarAndCompletesTheChore) {
    loop.hud->SetProgress(0.3f);
    loop.hud->ElfComplete();
    loop.Seconds(6.0f);  // the advert
    EXPECT_FALSE(loop.chore()->InputActive);
    loop.Seconds(2.0f + 6.0f + 0.5f);  // the pause, then 6 s of filling from 0.3
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loop.gm->choreMoney, ChoreLoop::kMaximumReward);
    EXPECT_EQ(skipped, 0);
}

}  // namespace

// The coins lighting and the appreciation word tick only through the player's setting.
TEST_F(GameplayHudTest, TheHudTicksOnlyWithHapticsOn) {
    auto& haptics = static_cast<eng::FakeHaptics&>(*eng::Platform::Get().haptics);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "haptics on" : "haptics off");
        HapticTouchManager::haptic = on;
        haptics.played.clear();
        loop.PlayCurrentChore();
        loop.Seconds(3.0f);  // the move to the next chore
        const auto successes = std::count(haptics.played.begin(), haptics.played.end(), eng::HapticPattern::Success);
        EXPECT_EQ(successes, on ? 3 : 0) << "two coins and the word";
    }
    HapticTouchManager::haptic = true;
}
