// The chore loop from Ready to home: sets, levels, the move to the next chore, abandoning,
// the rate prompt, analytics milestones and sparkles; and one whole set played end to end on
// a store on disk.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/EngineSystems.h"
#include "engine/core/PrefsFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "game/SavedKeys.h"
#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/flow/LevelAnalytics.h"
#include "game/progression/HygieneManager.h"
#include "game/progression/XPManager.h"
#include "game/popups/PopupManager.h"
#include "game/support/ChoreLoop.h"
#include "support/TempDir.h"

namespace {

int Count(const std::vector<eng::FakeAnalytics::Logged>& events, std::string_view name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

struct GameFlowTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
};

TEST_F(GameFlowTest, FirstLaunchPlaysTheFirstThreeKindsOfTheRotation) {
    int started = 0;
    loop.gm->StartedAChoreSet += [&] { ++started; };
    loop.Enter();
    EXPECT_EQ(ChoreManager::Instance()->myChoreList,
              (std::vector<int>{static_cast<int>(CHORES_TASK::FLOOR_CLEANING), static_cast<int>(CHORES_TASK::IRONING),
                                static_cast<int>(CHORES_TASK::SHOE_POLISH)}));
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::FLOOR_CLEANING);
    ASSERT_NE(loop.chore(), nullptr);
    EXPECT_TRUE(loop.chore()->InputActive);
    EXPECT_TRUE(loop.hud->sceneObject().activeInHierarchy());
    EXPECT_EQ(started, 1);
}

TEST_F(GameFlowTest, ADoubleTapOnReadyStartsTheSetOnce) {
    int started = 0;
    loop.gm->StartedAChoreSet += [&] { ++started; };
    loop.gm->GamePlayEnter();
    loop.Seconds(0.2f);
    loop.gm->GamePlayEnter();  // the second tap lands before the set has started
    loop.Seconds(1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::FLOOR_CLEANING);
    EXPECT_EQ(t.scene().FindObjectsOfType<FixtureChore>().size(), 1u);  // one chore loaded
}

TEST_F(GameFlowTest, AnEmptyHygieneMeterSendsThePlayerToWashInstead) {
    HygieneManager::Instance()->CurrentHygiene(0.0f);
    loop.Enter();
    EXPECT_EQ(loop.chore(), nullptr);
    EXPECT_EQ(loop.MomSays(), ChoreLoop::Text("mom_message_hygiene"));
}

TEST_F(GameFlowTest, ChoresFollowEachOtherAndTheSetEndsOnce) {
    int finishedSets = 0, completed = 0;
    loop.gm->FinishedAChoreSet += [&] { ++finishedSets; };
    loop.gm->CompletedAChore += [&] { ++completed; };
    loop.Enter();
    for (CHORES_TASK expected : {CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING, CHORES_TASK::SHOE_POLISH}) {
        ASSERT_NE(loop.chore(), nullptr);
        EXPECT_EQ(loop.gm->currTask, expected);
        loop.PlayCurrentChore();
        loop.Seconds(3.0f);
    }
    loop.Seconds(3.0f);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(finishedSets, 1);
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 3);
    EXPECT_FLOAT_EQ(HygieneManager::Instance()->CurrentHygiene(), 1.0f - HygieneManager::kPerSet);
    EXPECT_EQ(loop.gm->choreMoney, 3 * ChoreLoop::kMaximumReward);
}

// A level saved next to the largest number stops there instead of wrapping round.
TEST_F(GameFlowTest, TheLevelStopsAtTheLargestNumber) {
    SavedKeys::CurrLevel.Set(INT32_MAX - 1);
    loop.Enter();
    for (int chore = 0; chore < 3; ++chore) {
        ASSERT_NE(loop.chore(), nullptr) << "chore " << chore;
        loop.PlayCurrentChore();
        loop.Seconds(3.0f);
    }
    loop.Seconds(3.0f);
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), INT32_MAX);
    EXPECT_EQ(ChoreManager::Instance()->levelNo, INT32_MAX);
}

// The jump button and the timer both lead to the next chore; only the first may take it.
TEST_F(GameFlowTest, TheJumpButtonAndTheTimerMoveOnOnlyOnce) {
    int finishedSets = 0;
    loop.gm->FinishedAChoreSet += [&] { ++finishedSets; };
    loop.Enter();
    loop.PlayCurrentChore();
    loop.Seconds(1.0f);
    loop.hud->OnJumpToNext();  // before the timer's 2.7 s
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::IRONING);
    loop.Seconds(3.0f);        // the timer has fired by now
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::IRONING);
    ASSERT_NE(loop.chore(), nullptr);
    EXPECT_TRUE(loop.chore()->InputActive);

    loop.PlayCurrentChore();
    loop.Seconds(3.0f);
    loop.PlayCurrentChore();
    loop.Seconds(1.0f);
    loop.hud->OnJumpToNext();
    loop.hud->OnJumpToNext();
    loop.Seconds(5.0f);
    EXPECT_EQ(finishedSets, 1);
    EXPECT_FLOAT_EQ(HygieneManager::Instance()->CurrentHygiene(), 1.0f - HygieneManager::kPerSet);
}

TEST_F(GameFlowTest, AbandoningAfterOneChoreKeepsItsLevelAndPaysNothing) {
    loop.Enter();
    loop.PlayCurrentChore();
    loop.Seconds(1.0f);
    loop.hud->exitGP();  // inside the 2.7 s before the next chore
    loop.Seconds(1.0f);
    EXPECT_EQ(loop.MomSays(), ChoreLoop::Text("mom_message_ready"));
    loop.Seconds(4.0f);
    EXPECT_EQ(loop.chore(), nullptr) << "the pending move on must not pull the player back in";
    EXPECT_FALSE(loop.hud->sceneObject().activeInHierarchy());
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 1);
    EXPECT_EQ(SavedKeys::Money.Get(), 0);

    loop.Enter();
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::IRONING);
    EXPECT_EQ(loop.gm->choreMoney, 0);
}

TEST_F(GameFlowTest, TheRatePromptShowsOnceAtTheFirstMultipleOfThree) {
    SavedKeys::CurrLevel.Set(1);
    std::vector<size_t> shownAfterEach;
    for (int set = 0; set < 2; ++set) {
        loop.Enter();
        for (int c = 0; c < 3; ++c) {
            loop.PlayCurrentChore();
            shownAfterEach.push_back(PopupManager::Instance()->shown.size());
            loop.Seconds(3.0f);
        }
        loop.hud->exitGP();
    }
    // Levels 2, 3, 4 then 5, 6, 7: only level 3 asks, level 6 no longer does.
    EXPECT_EQ(shownAfterEach, (std::vector<size_t>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(PopupManager::Instance()->shown.front().title, "Enjoying Scrubbo?");
    EXPECT_TRUE(SavedKeys::IsRateOpened.Get());
}

TEST_F(GameFlowTest, MilestonesAreTheLevelsBeforeTheFinish) {
    const std::vector<std::pair<int, const char*>> cases{
        {0, "level_Achieved_1"},   {4, "level_Achieved_5"},   {9, "level_Achieved_10"}, {14, "level_Achieved_15"},
        {19, "level_Achieved_20"}, {24, "level_Achieved_25"}, {29, "level_Achieved_30"}, {49, "level_Achieved_50"},
        {74, "level_Achieved_75"}, {99, "level_Achieved_100"}, {1, nullptr},             {5, nullptr},
        {30, nullptr},             {100, nullptr}};
    for (const auto& [before, token] : cases) {
        SCOPED_TRACE(before);
        if (token)
            EXPECT_EQ(LevelAnalytics::MilestoneToken(before), token);
        else
            EXPECT_EQ(LevelAnalytics::MilestoneToken(before), std::nullopt);
    }

    std::vector<std::string> attributed;
    AdjustIntegration::Instance()->TokenLogged += [&](std::string_view token) { attributed.emplace_back(token); };
    SavedKeys::CurrLevel.Set(4);
    loop.Enter();
    loop.PlayCurrentChore();
    const auto& events = static_cast<eng::FakeAnalytics&>(*eng::Platform::Get().analytics).events;
    // The milestone is an attribution call, which sends nothing, not an analytics event.
    EXPECT_EQ(attributed, (std::vector<std::string>{std::string(ADJUST_EVENT_TOKENS::LEVEL_COMPLETE_NAME),
                                                    std::string(ADJUST_EVENT_TOKENS::level_Achieved_5)}));
    EXPECT_EQ(Count(events, "level_Achieved_5"), 0);
    EXPECT_EQ(Count(events, "LEVEL_COMPLETE_NAME"), 1);
    const auto level = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "fb_mobile_level_achieved"; });
    ASSERT_NE(level, events.end());
    EXPECT_EQ(std::get<std::string>(level->params.at("LEVEL_COMPLETED")), "LEVEL_5");
}

TEST_F(GameFlowTest, AtMostOneSparkleASecondWhoeverAsks) {
    t.world.resources.Register("Shines", [](eng::SceneObject& root) { root.AddComponent<eng::ParticleSystem>().playOnAwake = false; });
    auto sparkles = [&] { return t.scene().FindObjectsOfType<eng::ParticleSystem>().size(); };
    loop.gm->GenerateShinesBrush({0, 0, 0}, nullptr, 1.0f);
    loop.gm->GenerateShinesBrush({1, 0, 0}, nullptr, 1.0f);  // a second chore, same moment
    t.Frame();
    EXPECT_EQ(sparkles(), 1u);
    loop.Seconds(0.9f);
    loop.gm->GenerateShinesBrush({0, 0, 0}, nullptr, 1.0f);
    EXPECT_EQ(sparkles(), 1u);
    loop.Seconds(0.2f);
    loop.gm->GenerateShinesBrush({0, 0, 0}, nullptr, 1.0f);
    EXPECT_EQ(sparkles(), 2u);
    loop.Seconds(2.6f);
    EXPECT_EQ(sparkles(), 0u) << "each sparkle goes after 2.5 s";
}

// A whole set as a player plays it, on a store on disk: Ready, three chores by finger, the
// XP screen closing by itself, the collection paying out, home; then a fresh start of the
// game on the same data.
TEST(GameLoopEndToEnd, ASetPlayedThroughIsStoredForTheNextLaunch) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
        eng::InstallEngineSystems(world, {false, {}});
        SavedKeys::Keys.Set(7);
        ChoreLoop loop(world);
        world.StepFrames(1);
        loop.Enter();
        for (int c = 0; c < 3; ++c) {
            loop.PlayCurrentChore();
            loop.Seconds(3.0f);
        }
        loop.Seconds(2.0f + XPManager::kScreenSeconds);  // the XP screen opens, then closes untouched
        EXPECT_FALSE(loop.hud->sceneObject().activeInHierarchy());
        UI_CollectionScreen& collection = *UIHandler::_instance->collection;
        loop.Seconds(6.0f);  // the amount counts up; the decline button comes 3.1 s after the bubble routine starts
        ASSERT_TRUE(collection.nothanks->activeInHierarchy());
        collection.NoThanks();
        loop.Seconds(UI_CollectionScreen::kCollectSeconds + 0.5f);
        EXPECT_EQ(loop.MomSays(), ChoreLoop::Text("mom_message_ready")) << "back on the home dialogue";
        EXPECT_EQ(loop.gm->choreNo, 0);
    }
    eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 3);
    EXPECT_EQ(SavedKeys::Money.Get(), 3 * ChoreLoop::kMaximumReward);
    EXPECT_EQ(SavedKeys::Keys.Get(), 7);
}

}  // namespace
