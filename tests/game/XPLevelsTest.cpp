// Experience levels: what a set earns at each level, which item a level leads to (in order,
// then the first still locked), and which stored flag says a chore's new tool was won.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/SavedKeys.h"
#include "game/progression/ToolUnlocks.h"
#include "game/progression/XPManager.h"

namespace {

struct XPLevelsTest : ::testing::Test {
    TestWorld t;
    XPManager& xp = *XPManager::Instance();
};

TEST_F(XPLevelsTest, ASetEarnsLessAtHigherLevels) {
    // A damaged store's level 0 reads as the first level.
    for (const auto& [level, gain] : {std::pair{0, 0.5f}, {1, 0.5f}, {2, 0.35f}, {3, 0.2f}, {40, 0.2f}}) {
        SCOPED_TRACE(level);
        SavedKeys::CurrentXPLevel.Set(level);
        EXPECT_FLOAT_EQ(xp.GainForLevel(), gain);
    }
    EXPECT_EQ(SavedKeys::CurrentXPLevel.Default(), 1);
}

TEST_F(XPLevelsTest, PastTheListTheNextItemIsTheFirstStillLocked) {
    struct Case {
        int level;
        std::vector<CHORES_TASK> unlocked;
        int index;
    };
    using enum CHORES_TASK;
    const std::vector<CHORES_TASK> all(XPManager::kFallbackOrder.begin(), XPManager::kFallbackOrder.end());
    const std::vector<Case> cases{
        {1, {}, 0},
        {12, {}, 11},
        {5, {STOVE_CLEANING, IRONING, WINDOWS_CLEANING, CARPET_CLEANING, SHOE_POLISH}, 4},  // in the list, unlocks don't matter
        {13, {}, 0},
        {13, {STOVE_CLEANING, IRONING, CARPET_CLEANING}, 2},
        {30, {STOVE_CLEANING, IRONING, WINDOWS_CLEANING, CARPET_CLEANING, SHOE_POLISH, WASHROOM_CLEANING, DISH_WASHING,
              FLOOR_CLEANING, SOFA_CAM, RAKE_LEAVES, LAWN_MOVER},
         11},
        {13, all, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.unlocked.size());
        t.world.prefs().DeleteAll();
        SavedKeys::CurrentXPLevel.Set(c.level);
        for (CHORES_TASK task : c.unlocked) UnlockTool(task);
        EXPECT_EQ(xp.GetIndex(), c.index);
    }
}

TEST_F(XPLevelsTest, EachUpgradableChoreKeepsItsOwnUnlockFlag) {
    using enum CHORES_TASK;
    const std::vector<std::pair<CHORES_TASK, const char*>> flags{
        {DISH_WASHING, "IsMyItemUpgraded_DishWashSystem"},   {CARPET_CLEANING, "IsMyItemUpgraded_CarpetSystem"},
        {IRONING, "IsMyItemUpgraded_IroningSystem"},         {SHOE_POLISH, "IsMyItemUpgraded_ShoePolishSystem"},
        {WINDOWS_CLEANING, "IsMyItemUpgraded_windowSys2"},   {WASHROOM_CLEANING, "IsMyItemUpgraded_WashroomSystem"},
        {STOVE_CLEANING, "IsMyItemUpgraded_StoveSystem"},    {FLOOR_CLEANING, "IsMyItemUpgraded_FloorSystem"},
        {LAWN_MOVER, "IsMyItemUpgraded_GrassGen"},           {RAKE_LEAVES, "IsMyItemUpgraded_RakeLeaveSystem"},
        {SOFA_CAM, "IsMyItemUpgraded_SofaCleanSystem"},      {WATER_PLANTS, "IsMyItemUpgraded_WaterPlantSys"}};
    for (const auto& [task, key] : flags) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(ToolUnlockFlag(task));
        EXPECT_EQ(ToolUnlockFlag(task)->Key(), key);
        EXPECT_FALSE(IsToolUnlocked(task));
        UnlockTool(task);
        EXPECT_TRUE(IsToolUnlocked(task));
        EXPECT_EQ(t.world.prefs().GetInt(key, 0), 1);
    }
    // Any other kind has no new tool: unlocking it stores nothing and it never counts.
    for (CHORES_TASK task : {SEW_PATCH, CAR_WASHING, SNOW_REMOVE, NONE}) {
        SCOPED_TRACE(ChoreTaskName(task));
        EXPECT_FALSE(ToolUnlockFlag(task));
        UnlockTool(task);
        EXPECT_FALSE(IsToolUnlocked(task));
    }
}

}  // namespace
