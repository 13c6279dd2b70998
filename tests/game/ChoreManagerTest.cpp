// Chore sets: three kinds from the rotation at the stored level, wrapping round.
#include <gtest/gtest.h>

#include <climits>

#include "TestWorld.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreManager.h"

namespace {

using enum CHORES_TASK;

// Stores a level, gives the chore manager a rotation of kinds and checks the set it builds, slot
// by slot, as plain integers. A normal set starts at the stored level and a debug set at a given
// position, while an outing replaces the rotation for normal sets only. Building a set also reads
// the level again and tells the chore host that its slots are not done.
std::vector<int> Kinds(std::initializer_list<CHORES_TASK> kinds) {
    std::vector<int> values;
    for (CHORES_TASK k : kinds) values.push_back(static_cast<int>(k));
    return values;
}

}  // namespace

TEST(ChoreManager, SetsWalkTheRotationAndWrap) {
    const std::vector<CHORES_TASK> five{EAR_HYGIENE, NOSE_HYGIENE, TEETH_HYGIENE, SNOW_REMOVE, CAR_WASHING};
    struct Case {
        std::vector<CHORES_TASK> rotation;
        int level;
        std::vector<int> set;
    };
    // Slot i holds the kind at (level + i) mod n. With five kinds, level 7 starts at index 2 and
    // takes 2, 3 and 4; level -1 starts at index 4 and wraps to 0 and 1. A rotation shorter than
    // three repeats its kinds.
    const Case cases[] = {
        {five, 0, Kinds({EAR_HYGIENE, NOSE_HYGIENE, TEETH_HYGIENE})},  // first launch
        {five, 3, Kinds({SNOW_REMOVE, CAR_WASHING, EAR_HYGIENE})},
        {five, 4, Kinds({CAR_WASHING, EAR_HYGIENE, NOSE_HYGIENE})},
        {five, 7, Kinds({TEETH_HYGIENE, SNOW_REMOVE, CAR_WASHING})},
        {five, INT_MAX, Kinds({TEETH_HYGIENE, SNOW_REMOVE, CAR_WASHING})},  // 2147483647 mod 5 = 2, no overflow
        {five, -1, Kinds({CAR_WASHING, EAR_HYGIENE, NOSE_HYGIENE})},       // a damaged level stays in the rotation
        {{JUICER}, 5, Kinds({JUICER, JUICER, JUICER})},
        {{JUICER, IRONING}, 1, Kinds({IRONING, JUICER, IRONING})},
    };
    for (const Case& c : cases) {
        TestWorld t;
        SavedKeys::CurrLevel.Set(c.level);
        std::vector<std::pair<int, bool>> markers;
        // The listener has to be in place before the set is built, because the markers are sent
        // during that call.
        ChoreHost::Instance()->setChoreStatus += [&](int slot, bool done) { markers.emplace_back(slot, done); };
        ChoreManager& manager = *ChoreManager::Instance();
        manager.ChoreOrder = c.rotation;
        manager.CreateSetOfChore();
        EXPECT_EQ(manager.myChoreList, c.set) << "n " << c.rotation.size() << ", L " << c.level;
        EXPECT_EQ(manager.levelNo, c.level);
        EXPECT_EQ(markers, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
        EXPECT_EQ(manager.getChoreNo(2), c.set[2]);
    }
}

TEST(ChoreManager, DebugSetsStartWhereAskedAndTheLevelIsStillRead) {
    TestWorld t;
    SavedKeys::CurrLevel.Set(9);
    ChoreManager& manager = *ChoreManager::Instance();
    EXPECT_EQ(manager.levelNo, 9);  // read when the manager is made
    manager.ChoreOrder = {DISH_WASHING, IRONING, JUICER, SEW_PATCH};
    SavedKeys::CurrLevel.Set(10);
    // Position 3 of four kinds gives indices 3, 0 and 1. The stored level 10 would have started at
    // index 2, so it plays no part in the choice, though levelNo still takes it up.
    manager.CreateSetOfChoreForDebug(3);
    EXPECT_EQ(manager.myChoreList, Kinds({SEW_PATCH, DISH_WASHING, IRONING}));
    EXPECT_EQ(manager.levelNo, 10);
}

TEST(ChoreManager, AnEmptyRotationMakesNoSetAndNothingReadsPastIt) {
    TestWorld t;
    eng::LogCapture log;
    ChoreManager& manager = *ChoreManager::Instance();
    manager.CreateSetOfChore();
    EXPECT_TRUE(manager.myChoreList.empty());
    // A slot outside the set, negative ones included, answers NONE.
    EXPECT_EQ(manager.getChoreNo(0), static_cast<int>(NONE));
    EXPECT_EQ(manager.getChoreNo(-1), static_cast<int>(NONE));
    EXPECT_TRUE(log.Contains("the chore rotation is empty"));
}

// A run's own outing replaces the rotation for every set, whatever its length, while the debug
// entry still builds its set of three from the rotation.
TEST(ChoreManager, AnOutingIsEverySetAndTheDebugEntryKeepsTheRotation) {
    TestWorld t;
    SavedKeys::CurrLevel.Set(2);
    ChoreManager& manager = *ChoreManager::Instance();
    manager.ChoreOrder = {DISH_WASHING, IRONING, JUICER, SEW_PATCH};
    // One outing is shorter than three and the other is longer and repeats a kind. Both must come
    // through whole and in order, not shifted by level 2.
    for (const std::vector<CHORES_TASK>& outing : {std::vector{SNOW_REMOVE}, std::vector{EAR_HYGIENE, EAR_HYGIENE, NOSE_HYGIENE, JUICER}}) {
        manager.Outing = outing;
        manager.CreateSetOfChore();
        std::vector<int> expected;
        for (CHORES_TASK k : outing) expected.push_back(static_cast<int>(k));
        EXPECT_EQ(manager.myChoreList, expected);
        EXPECT_EQ(manager.setSize(), static_cast<int>(outing.size()));
        EXPECT_EQ(manager.levelNo, 2);  // the level still counts every chore
    }
    // The four-kind outing is still set here, yet the debug set takes indices 1, 2 and 3 of the
    // rotation.
    manager.CreateSetOfChoreForDebug(1);
    EXPECT_EQ(manager.myChoreList, Kinds({IRONING, JUICER, SEW_PATCH}));
}
