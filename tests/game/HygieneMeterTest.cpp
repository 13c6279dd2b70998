// The hygiene meter in the chore loop: finished sets empty it and an empty meter blocks
// Ready; the hygiene button plays the next hygiene task outside any set (once, however often
// it is tapped), the task gives its share back and pays at once, and the result screen fills
// the rest by video or closes; a full meter only says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/SavedKeys.h"
#include "game/progression/HygieneManager.h"
#include "game/settings/RemoteVariables.h"
#include "game/story/DialougeSys.h"
#include "game/support/ChoreLoop.h"

namespace {

bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }

struct HygieneMeterTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
    HygieneManager& hygiene = *HygieneManager::Instance();

    void SetUp() override {
        t.world.AddSystem(std::make_unique<eng::UiEventSystem>());
        hygiene.HygieneTasks = {CHORES_TASK::CARPET_CLEANING, CHORES_TASK::IRONING};
        loop.Seconds(2.5f);  // the mother asks; Ready and the hygiene button show
    }
    void TearDown() override { RemoteVariables::Instance()->IsHygieneEnabled = true; }

    void Tap(const eng::SceneObject& o) {
        std::array<glm::vec2, 4> corners;
        o.GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
        t.Tap((corners[0] + corners[2]) * 0.5f);
    }
    eng::SceneObject& Button() { return *hygiene.g_HygieneUIObject->FindChild("HygieneBtn"); }
    // The hygiene button, the half second of entry, then the task played until it is home.
    void PlayTask() {
        Tap(Button());
        loop.Seconds(0.6f);
        ASSERT_NE(loop.chore(), nullptr);
        loop.PlayCurrentChore();
        loop.Seconds(1.5f);
    }
};

// From full, each finished set costs 0.35: 65 %, then 29 % (the stored float is 0.29999998),
// then exactly 0, which keeps the next set from starting.
TEST_F(HygieneMeterTest, ThreeSetsEmptyTheMeterAndTheEmptyMeterBlocksReady) {
    const char* shown[] = {"65%", "29%", "0%"};
    for (const char* label : shown) {
        loop.Enter();
        for (int chore = 0; chore < 3; ++chore) {
            loop.PlayCurrentChore();
            loop.Seconds(3.0f);
        }
        loop.Seconds(3.0f);
        loop.gm->FinishChoreButton(false);  // the experience screen's way out: the payout
        loop.Seconds(6.0f);
        UIHandler::_instance->collection->NoThanks();
        loop.Seconds(UI_CollectionScreen::kCollectSeconds + 1.5f);
        EXPECT_EQ(hygiene.HygieneText->text, label);
    }
    EXPECT_EQ(hygiene.CurrentHygiene(), 0.0f);
    EXPECT_EQ(hygiene.HygieneProgress->fillAmount, 0.0f);
    loop.Enter();
    EXPECT_EQ(loop.chore(), nullptr);
    EXPECT_TRUE(Shown(hygiene.g_Hand));
    EXPECT_EQ(loop.MomSays(), ChoreLoop::Text("mom_message_hygiene"));
}

// A second tap on the button (or on Ready) while the task is on its way in starts nothing more.
TEST_F(HygieneMeterTest, ADoubleTapStartsTheTaskOnce) {
    hygiene.CurrentHygiene(0.0f);
    loop.Seconds(1.1f);
    Tap(Button());
    loop.Seconds(0.2f);
    ASSERT_TRUE(Button().activeInHierarchy());  // still there to be tapped again
    Tap(Button());
    loop.gm->GamePlayEnter();
    int started = 0;
    loop.gm->StartedAChoreSet += [&] { ++started; };
    loop.Seconds(1.0f);
    EXPECT_EQ(t.scene().FindObjectsOfType<FixtureChore>().size(), 1u);
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::CARPET_CLEANING);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(hygiene.IsHygieneTaskActive);
    ASSERT_NE(loop.chore(), nullptr);
    EXPECT_TRUE(loop.chore()->InputActive);
    for (const auto& marker : loop.hud->choreStatus) EXPECT_FALSE(marker->sceneObject().activeInHierarchy());
    const auto& events = static_cast<eng::FakeAnalytics&>(*eng::Platform::Get().analytics).events;
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "TAP_HYGIENE"; }), 1);
}

// A task from empty: +0.35, the next task in turn, paid at once, home, and the result screen
// rolling its meter from 0 to 35 %. The video fills it to full and closes it; the next task
// is the second of the list.
TEST_F(HygieneMeterTest, ATaskGivesItsShareAndTheVideoFillsTheRest) {
    hygiene.CurrentHygiene(0.0f);
    int done = 0, claimed = 0;
    loop.gm->CompletedAHygieneTask += [&] { ++done; };
    hygiene.ClaimedByVideo += [&] { ++claimed; };
    PlayTask();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(hygiene.CurrentHygiene(), HygieneManager::kPerSet);
    EXPECT_EQ(hygiene.CurrentHygieneIndex(), 1);
    EXPECT_FALSE(hygiene.IsHygieneTaskActive);
    EXPECT_EQ(loop.chore(), nullptr);
    EXPECT_EQ(SavedKeys::Money.Get(), ChoreLoop::kMaximumReward);
    ASSERT_TRUE(Shown(hygiene.g_HygieneScreen));
    EXPECT_TRUE(Shown(hygiene.g_GetMoreScreen));
    EXPECT_TRUE(Shown(hygiene.g_NoThanksScreen));
    loop.Seconds(1.1f);
    EXPECT_EQ(hygiene.HygieneTextScr->text, "35%");

    Tap(*hygiene.g_GetMoreScreen);
    Tap(*hygiene.g_GetMoreScreen);  // one video only
    loop.Seconds(8.0f);
    EXPECT_FLOAT_EQ(hygiene.CurrentHygiene(), 1.0f);
    EXPECT_EQ(hygiene.HygieneTextScr->text, "100%");
    EXPECT_FALSE(Shown(hygiene.g_HygieneScreen));
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(hygiene.HygieneText->text, "100%");
}

// At 0.8 a task tops the meter up to full: no result screen. The list's turn wraps round.
TEST_F(HygieneMeterTest, ATaskNearFullFillsItWithoutAScreenAndTheTasksTakeTurns) {
    hygiene.CurrentHygiene(0.8f);
    hygiene.CurrentHygieneIndex(1);
    PlayTask();
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::IRONING);
    EXPECT_FLOAT_EQ(hygiene.CurrentHygiene(), 1.0f);
    EXPECT_FALSE(Shown(hygiene.g_HygieneScreen));
    EXPECT_EQ(hygiene.CurrentHygieneIndex(), 0);
    EXPECT_EQ(SavedKeys::CurrentHygieneIndex.Get(2), 0);
}

// No thanks closes the screen and leaves the level; the mother speaks again.
TEST_F(HygieneMeterTest, NoThanksClosesTheScreen) {
    hygiene.CurrentHygiene(0.0f);
    PlayTask();
    UIHandler::_instance->mDialogues->MomText->text.clear();
    Tap(*hygiene.g_NoThanksScreen);
    EXPECT_FALSE(Shown(hygiene.g_HygieneScreen));
    EXPECT_FLOAT_EQ(hygiene.CurrentHygiene(), HygieneManager::kPerSet);
    loop.Seconds(1.0f);
    EXPECT_EQ(loop.MomSays(), ChoreLoop::Text("mom_message_ready"));
}

// A full meter: the button only floats the message.
TEST_F(HygieneMeterTest, AFullMeterOnlySaysSo) {
    Tap(Button());
    loop.Seconds(1.0f);
    EXPECT_EQ(loop.chore(), nullptr);
    EXPECT_FALSE(hygiene.IsHygieneTaskActive);
    ASSERT_TRUE(hygiene.g_FullMessage->sceneObject().activeInHierarchy());
    EXPECT_EQ(hygiene.g_FullMessage->text, "Already squeaky clean!");
    loop.Seconds(1.0f);
    EXPECT_FALSE(hygiene.g_FullMessage->sceneObject().activeInHierarchy());
}

// A task's coins paid next to the largest amount stop there.
TEST_F(HygieneMeterTest, ATasksPayStopsAtTheLargestAmount) {
    loop.gm->Coins(INT_MAX - 10);
    hygiene.CurrentHygiene(0.5f);
    PlayTask();
    EXPECT_EQ(loop.gm->Coins(), INT_MAX);
}

// Switched off: no widget, no cost for a set, no block.
TEST_F(HygieneMeterTest, SwitchedOffTheMeterIsHiddenAndNeverBlocks) {
    RemoteVariables::Instance()->IsHygieneEnabled = false;
    hygiene.EnableHygiene();
    EXPECT_FALSE(Shown(hygiene.g_HygieneUIObject));
    hygiene.CurrentHygiene(0.0f);
    loop.Enter();
    EXPECT_NE(loop.chore(), nullptr);
}

}  // namespace
