// The chore catalogue: names and values are the stored format, so they must map both ways.
#include <gtest/gtest.h>

#include "game/CHORES_TASK.h"
#include "game/chores/ChoreFailType.h"

// Walks the whole catalogue of chore kinds and the fail types, turning each into its stored form
// and back, and checks that unknown names and numbers give no result.
TEST(ChoreCatalogue, NamesAndValuesMapBothWays) {
    ASSERT_EQ(ChoreTaskCatalogue().size(), 46u);
    for (const ChoreTaskInfo& row : ChoreTaskCatalogue()) {
        EXPECT_EQ(ChoreTaskFromName(row.name), row.task) << row.name;
        EXPECT_EQ(ChoreTaskFromValue(static_cast<int>(row.task)), row.task);
    }
    EXPECT_EQ(ChoreTaskName(CHORES_TASK::DISH_WASHING), "DISH_WASHING");
    EXPECT_EQ(ChoreTaskName(CHORES_TASK::KILL_MOSQUITOS), "KILL_MOSQUITOS");
    EXPECT_EQ(static_cast<int>(CHORES_TASK::NONE), 45);
    // Names match exactly: lower case, a trailing space or an empty name finds nothing.
    for (const char* notAKind : {"dish_washing", "DISH_WASHING ", "WASHING_MACHINE_CLEAN", ""})
        EXPECT_FALSE(ChoreTaskFromName(notAKind)) << notAKind;
    EXPECT_FALSE(ChoreTaskFromValue(-1));
    // The 46 kinds use the values 0 to 45, so 46 is the first one outside.
    EXPECT_FALSE(ChoreTaskFromValue(46));
}

TEST(ChoreCatalogue, FailTypeNames) {
    for (auto type : {ChoreFailType::Timer, ChoreFailType::WrongZone, ChoreFailType::Mistakes, ChoreFailType::None})
        EXPECT_EQ(ChoreFailTypeFromName(ChoreFailTypeName(type)), type);
    EXPECT_EQ(static_cast<int>(ChoreFailType::Mistakes), 2);
    EXPECT_FALSE(ChoreFailTypeFromName("timer"));
}
