// A chore set in play survives the app being killed: Ready on the next launch goes on with
// the next chore not done and pays the coins of both launches; Exit, the payout and a damaged
// or stale saved set each leave nothing behind, and an outing is never kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/backend/EngineSystems.h"
#include "engine/core/PrefsFile.h"
#include "game/SavedKeys.h"
#include "game/progression/XPManager.h"
#include "game/story/DialougeSys.h"
#include "game/support/ChoreLoop.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<int> Kinds(std::initializer_list<CHORES_TASK> kinds) {
    std::vector<int> values;
    for (CHORES_TASK kind : kinds) values.push_back(static_cast<int>(kind));
    return values;
}

// The set markers of the HUD that show "done".
std::vector<bool> DoneMarks(const UI_Gameplay& hud) {
    std::vector<bool> marks;
    for (const auto& marker : hud.choreStatus) marks.push_back(marker && marker->sprite.texture == hud.done.texture);
    return marks;
}

// Finger down until the HUD shows 0.9, then the move-on button: the minimum reward.
void PlayCurrentChoreToTheMinimum(ChoreLoop& loop) {
    loop.world.input.InjectPointerDown({540, 1000});
    loop.Frames(9);
    loop.world.input.InjectPointerUp({540, 1000});
    loop.Frames(1);
    loop.hud->SetNextChore();
}

// Runs `play` in a fresh process on the store in `file`, which then dies at once, as a phone
// kills a game in the background: what the end of its last frame did not commit is lost.
void PlayThenGetKilled(const fs::path& file, const std::function<void(ChoreLoop&)>& play) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
        eng::InstallEngineSystems(world, {false, {}});
        ChoreLoop loop(world);
        world.StepFrames(1);
        play(loop);
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the played part did not run to its end";
}

// After the third chore: the XP screen closes by itself, then the collection screen's plain payout.
void FinishTheSet(ChoreLoop& loop) {
    loop.Seconds(3.0f + 2.0f + XPManager::kScreenSeconds);
    UI_CollectionScreen& collection = *UIHandler::_instance->collection;
    loop.Seconds(6.0f);
    ASSERT_TRUE(collection.nothanks->activeInHierarchy());
    collection.NoThanks();
    loop.Seconds(UI_CollectionScreen::kCollectSeconds + 0.1f);
}

TEST(SavedChoreSet, AKilledSetGoesOnAtTheNextLaunchAndPaysBothLaunchesCoins) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    PlayThenGetKilled(file, [](ChoreLoop& loop) {
        loop.Enter();
        loop.PlayCurrentChore();  // floor cleaning to the end
        loop.Seconds(3.0f);
        PlayCurrentChoreToTheMinimum(loop);  // ironing, moved on at 0.9
        loop.Seconds(3.0f);
        loop.world.input.InjectPointerDown({540, 1000});
        loop.Frames(4);  // shoe polishing half done when the app is killed
    });

    eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
    eng::InstallEngineSystems(world, {false, {}});
    ChoreLoop loop(world);
    world.StepFrames(1);
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 2);
    EXPECT_EQ(SavedKeys::Money.Get(), 0) << "nothing is paid before the collection screen";
    loop.Enter();
    EXPECT_EQ(ChoreManager::Instance()->myChoreList,
              Kinds({CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING, CHORES_TASK::SHOE_POLISH}));
    EXPECT_EQ(loop.gm->choreNo, 2);
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::SHOE_POLISH);
    EXPECT_EQ(loop.gm->choreMoney, ChoreLoop::kMaximumReward + 100);
    ASSERT_NE(loop.chore(), nullptr);
    EXPECT_FLOAT_EQ(loop.chore()->progress, 0.0f) << "the chore cut short starts afresh";
    loop.Seconds(1.0f);
    EXPECT_EQ(DoneMarks(*loop.hud), (std::vector<bool>{true, true, false}));

    loop.PlayCurrentChore();
    FinishTheSet(loop);
    EXPECT_EQ(SavedKeys::Money.Get(), 2 * ChoreLoop::kMaximumReward + 100);
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 3);
    EXPECT_FALSE(SavedKeys::ChoreSetKinds.HasKey()) << "a paid set is no longer kept";
    EXPECT_FALSE(SavedKeys::ChoreSetCoins.HasKey());

    loop.Enter();  // the next set is a fresh one, at the level reached
    EXPECT_EQ(ChoreManager::Instance()->myChoreList,
              Kinds({CHORES_TASK::CARPET_CLEANING, CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING}));
    EXPECT_EQ(loop.gm->choreMoney, 0);
}

// Killed after the third chore, before the collection screen paid: the next Ready pays it.
TEST(SavedChoreSet, ASetKilledBeforeItsPayoutIsPaidByTheNextReadyOnce) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    PlayThenGetKilled(file, [](ChoreLoop& loop) {
        loop.Enter();
        for (int c = 0; c < 3; ++c) {
            loop.PlayCurrentChore();
            loop.Seconds(3.0f);
        }
    });

    eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(file), nullptr});
    eng::InstallEngineSystems(world, {false, {}});
    ChoreLoop loop(world);
    world.StepFrames(1);
    int started = 0;
    loop.gm->StartedAChoreSet += [&] { ++started; };
    loop.Enter();
    EXPECT_EQ(loop.chore(), nullptr) << "no chore is left to play";
    EXPECT_EQ(started, 0);
    UI_CollectionScreen& collection = *UIHandler::_instance->collection;
    EXPECT_TRUE(collection.sceneObject().activeInHierarchy());
    loop.Seconds(6.0f);
    collection.NoThanks();
    collection.NoThanks();
    loop.Seconds(UI_CollectionScreen::kCollectSeconds + 0.5f);  // and the mother's bubble has opened
    EXPECT_EQ(SavedKeys::Money.Get(), 3 * ChoreLoop::kMaximumReward);
    EXPECT_EQ(SavedKeys::CurrLevel.Get(), 3);
    EXPECT_EQ(loop.MomSays(), ChoreLoop::Text("mom_message_ready")) << "back on the home dialogue";

    loop.Enter();
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::CARPET_CLEANING);
    EXPECT_EQ(loop.gm->choreMoney, 0);
}

struct SavedChoreSetTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
};

// Leaving through the HUD's exit or giving up on the fail screen forgets the set; its
// completed chores keep their levels and the next set starts after them.
TEST_F(SavedChoreSetTest, ExitAndGivingUpForgetTheSet) {
    for (const bool giveUp : {false, true}) {
        SCOPED_TRACE(giveUp ? "gave up" : "exit");
        loop.Enter();
        loop.PlayCurrentChore();
        loop.Seconds(3.0f);
        ASSERT_EQ(SavedKeys::ChoreSetCoins.Get(), std::to_string(ChoreLoop::kMaximumReward));
        giveUp ? FailManager::Instance()->GaveUp.Raise() : loop.hud->exitGP();
        EXPECT_FALSE(SavedKeys::ChoreSetKinds.HasKey());
        EXPECT_FALSE(SavedKeys::ChoreSetCoins.HasKey());
    }
    loop.Enter();  // two chores done in all: the set at level 2
    EXPECT_EQ(ChoreManager::Instance()->myChoreList,
              Kinds({CHORES_TASK::SHOE_POLISH, CHORES_TASK::CARPET_CLEANING, CHORES_TASK::FLOOR_CLEANING}));
    EXPECT_EQ(loop.gm->choreNo, 0);
    EXPECT_EQ(SavedKeys::ChoreSetKinds.Get(), "SHOE_POLISH,CARPET_CLEANING,FLOOR_CLEANING");
    EXPECT_EQ(SavedKeys::ChoreSetCoins.Get(), "");
}

// A tester's outing is neither kept nor in the way of the set the store keeps.
TEST_F(SavedChoreSetTest, AnOutingIsNotKeptAndLeavesAKeptSetAlone) {
    SavedKeys::ChoreSetKinds.Set("IRONING,SHOE_POLISH,CARPET_CLEANING");
    SavedKeys::ChoreSetCoins.Set("100");
    ChoreManager::Instance()->Outing = {CHORES_TASK::CARPET_CLEANING};
    loop.Enter();
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::CARPET_CLEANING);
    loop.PlayCurrentChore();
    loop.Seconds(3.0f);
    loop.hud->exitGP();
    EXPECT_EQ(SavedKeys::ChoreSetKinds.Get(), "IRONING,SHOE_POLISH,CARPET_CLEANING");
    EXPECT_EQ(SavedKeys::ChoreSetCoins.Get(), "100");

    ChoreManager::Instance()->Outing.clear();
    loop.Enter();
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::SHOE_POLISH);
    EXPECT_EQ(loop.gm->choreMoney, 100);
}

// What a store may hold under the set's keys: the good ones go on, the rest are dropped with
// one line naming the problem, and a fresh set starts at the stored level (here 1).
TEST_F(SavedChoreSetTest, DamagedOrStaleSavedSetsAreDroppedForAFreshOne) {
    struct Case {
        const char* kinds;  // null: absent
        const char* coins;
        const char* problem;  // null: the set goes on
        CHORES_TASK current = CHORES_TASK::NONE;
        int money = 0;
    };
    const Case cases[] = {
        {"CARPET_CLEANING,FLOOR_CLEANING,IRONING", "100", nullptr, CHORES_TASK::FLOOR_CLEANING, 100},  // wraps round
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", nullptr, nullptr, CHORES_TASK::FLOOR_CLEANING, 0},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", "0,250", nullptr, CHORES_TASK::SHOE_POLISH, 250},
        {"FLOOR_CLEANING,MOPPING_THE_MOON,SHOE_POLISH", "", "\"MOPPING_THE_MOON\" is not a chore kind"},
        {"FLOOR_CLEANING,NONE,SHOE_POLISH", "", "\"NONE\" is not a chore kind"},
        {"floor_cleaning,IRONING,SHOE_POLISH", "", "\"floor_cleaning\" is not a chore kind"},
        {"FLOOR_CLEANING,IRONING,EAR_HYGIENE", "", "EAR_HYGIENE is no longer in the chore rotation"},
        {"FLOOR_CLEANING,IRONING", "", "2 kinds, where a set has 3"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH,CARPET_CLEANING", "", "4 kinds, where a set has 3"},
        {"FLOOR_CLEANING,,IRONING", "", "\"\" is not a chore kind"},
        {"", "", "0 kinds, where a set has 3"},
        {nullptr, "250", "0 kinds, where a set has 3"},
        {"IRONING,FLOOR_CLEANING,SHOE_POLISH", "", "its kinds do not follow each other in the chore rotation"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", "250,100,250,100", "4 chores done of 3"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", "250,lots", "coins \"lots\" are not a whole number of 0 or more"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", "-250", "coins \"-250\" are not a whole number of 0 or more"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", "99999999999", "coins \"99999999999\" are not a whole number"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", "250,", "coins \"\" are not a whole number"},
        {"FLOOR_CLEANING,IRONING,SHOE_POLISH", " 250", "coins \" 250\" are not a whole number"},
    };
    eng::Prefs& store = t.world.prefs();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kinds ? c.kinds : "(none)") + " / " + (c.coins ? c.coins : "(none)"));
        SavedKeys::CurrLevel.Set(1);
        SavedChoreSet::Clear();
        if (c.kinds) SavedKeys::ChoreSetKinds.Set(c.kinds);
        if (c.coins) SavedKeys::ChoreSetCoins.Set(c.coins);
        eng::LogCapture log;
        loop.Enter();
        if (!c.problem) {
            EXPECT_EQ(log.Count(" dropped: "), 0) << log.Text();
            EXPECT_EQ(loop.gm->currTask, c.current);
            EXPECT_EQ(loop.gm->choreMoney, c.money);
        } else {
            EXPECT_EQ(log.Count(" dropped: "), 1) << log.Text();
            EXPECT_TRUE(log.Contains(std::string("dropped: ") + c.problem)) << log.Text();
            EXPECT_EQ(ChoreManager::Instance()->myChoreList,
                      Kinds({CHORES_TASK::IRONING, CHORES_TASK::SHOE_POLISH, CHORES_TASK::CARPET_CLEANING}));
            EXPECT_EQ(loop.gm->choreNo, 0);
            EXPECT_EQ(loop.gm->choreMoney, 0);
            EXPECT_EQ(SavedKeys::ChoreSetKinds.Get(), "IRONING,SHOE_POLISH,CARPET_CLEANING") << "the fresh set is kept";
            EXPECT_EQ(SavedKeys::ChoreSetCoins.Get(), "");
        }
        ASSERT_NE(loop.chore(), nullptr);
        EXPECT_TRUE(loop.chore()->InputActive);
        loop.hud->exitGP();
    }

    // A value of another type than text under either key.
    for (const char* key : {"ChoreSetKinds", "ChoreSetCoins"}) {
        SCOPED_TRACE(key);
        SavedKeys::ChoreSetKinds.Set("FLOOR_CLEANING,IRONING,SHOE_POLISH");
        SavedKeys::ChoreSetCoins.Set("");
        store.SetInt(key, 250);
        eng::LogCapture log;
        loop.Enter();
        EXPECT_TRUE(log.Contains(std::string("dropped: \"") + key + "\" is not a text")) << log.Text();
        EXPECT_EQ(loop.gm->choreNo, 0);
        EXPECT_EQ(SavedKeys::ChoreSetKinds.Get(), "IRONING,SHOE_POLISH,CARPET_CLEANING");
        loop.hud->exitGP();
    }
}

}  // namespace
