// The registration table against the shipped rotation: every kind the rotation plays has a
// template built by its row, and every row is played by the rotation.
#include <gtest/gtest.h>

#include <set>

#include "TestWorld.h"
#include "content/ChoreRotation.h"
#include "content/chores/ChoreTemplates.h"
#include "content/fixtures/StandInChore.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/utility/DataFile.h"

TEST(ChoreTemplates, TableAndRotationNameTheSameKinds) {
    const std::optional<std::string> text = ReadDataFile(SCRUBBO_SOURCE_DIR "/assets/data/chore_rotation.json");
    ASSERT_TRUE(text);
    ChoreRotation rotation;
    ASSERT_EQ(ParseChoreRotation(*text, "chore_rotation.json", rotation), "");

    TestWorld t;
    content::RegisterChoreTemplates(t.world.resources);
    std::set<CHORES_TASK> registered;
    for (const content::ChoreTemplate& row : content::ChoreTemplates()) {
        SCOPED_TRACE(ChoreTaskName(row.kind));
        EXPECT_TRUE(registered.insert(row.kind).second) << "a second row for the kind";
        const auto holder = rotation.ChoreSystemParents.find(row.kind);
        ASSERT_NE(holder, rotation.ChoreSystemParents.end()) << "registered but not in the rotation";
        EXPECT_EQ(holder->second.ResourceTemplateName, content::ChoreTemplateName(row.kind));
        eng::SceneObject* copy = t.world.resources.Instantiate(content::ChoreTemplateName(row.kind));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetComponentInChildren<ChoreAbstractClass>(/*includeHidden=*/true), nullptr);
        t.scene().Destroy(*copy);
    }
    // Every kind played has a holder (the parser sees to that), so this covers the rotation.
    for (const auto& [kind, holder] : rotation.ChoreSystemParents)
        EXPECT_TRUE(registered.contains(kind)) << ChoreTaskName(kind) << " has a holder but no template";
    EXPECT_EQ(CheckChoreTemplates(rotation, t.world.resources, "chore_rotation.json"), "");
}

// Every kind of chore has a row of its own and so a game of its own: values 0 to 44, NONE
// (a camera view, not a chore) excepted. The stand-in panel is a test fixture only, so a
// shipped template that still held one would show here.
TEST(ChoreTemplates, EveryKindHasItsOwnGame) {
    TestWorld t;
    content::RegisterChoreTemplates(t.world.resources);
    std::set<CHORES_TASK> rows;
    for (const content::ChoreTemplate& row : content::ChoreTemplates()) {
        rows.insert(row.kind);
        eng::SceneObject* copy = t.world.resources.Instantiate(content::ChoreTemplateName(row.kind));
        ASSERT_NE(copy, nullptr) << ChoreTaskName(row.kind);
        EXPECT_EQ(copy->GetComponentInChildren<StandInChore>(/*includeHidden=*/true), nullptr) << ChoreTaskName(row.kind);
        t.scene().Destroy(*copy);
    }
    for (int value = 0; value < kChoreTaskCount; ++value) {
        const auto kind = static_cast<CHORES_TASK>(value);
        if (kind == CHORES_TASK::NONE) continue;
        EXPECT_TRUE(rows.contains(kind)) << ChoreTaskName(kind) << " has no template";
    }
}
