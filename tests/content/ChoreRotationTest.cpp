// The chore rotation data: the shipped file, and a clear line for each kind of bad entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "content/ChoreRotation.h"
#include "game/utility/DataFile.h"
#include "support/Replaced.h"

namespace {

// The car gives only its template, leaving its settings at their defaults, while the juicer sets
// every field. The bad cases below are made by replacing pieces of this text, so its spacing and
// line breaks matter: a pattern that spans two lines depends on the eight-space indent.
const char* kGood = R"({
    "ChoreOrder": ["CAR_WASHING", "JUICER"],
    "ChoreSystemParents": {
        "CAR_WASHING": {"ResourceTemplateName": "Car"},
        "JUICER": {"ResourceTemplateName": "Juicer", "MinimumRewardCoins": 50, "MaximumRewardCoins": 80,
                   "FailType": "Mistakes", "FailNumberOfMistakes": 2}
    }
})";

}  // namespace

TEST(ChoreRotation, ReadsTheRotationAndTheHolders) {
    ChoreRotation r;
    ASSERT_EQ(ParseChoreRotation(kGood, "rotation.json", r), "");
    EXPECT_EQ(r.ChoreOrder, (std::vector<CHORES_TASK>{CHORES_TASK::CAR_WASHING, CHORES_TASK::JUICER}));
    EXPECT_EQ(r.ChoreSystemParents.at(CHORES_TASK::CAR_WASHING).settings, ChoreSettings{});  // the chore's defaults
    EXPECT_EQ(r.ChoreSystemParents.at(CHORES_TASK::JUICER).settings, (ChoreSettings{50, 80, ChoreFailType::Mistakes, 2}));

    TestWorld t;
    const std::vector<eng::Ref<ChoreParentAbstract>> holders = CreateChoreHolders(r, t.scene(), nullptr);
    // The list has a slot for each kind's value, 0 to 45 with NONE as the last, and is indexed by
    // that value. A kind without an entry in the data, such as IRONING, leaves its slot empty.
    ASSERT_EQ(holders.size(), 46u);
    EXPECT_EQ(holders[static_cast<size_t>(CHORES_TASK::JUICER)]->ResourceTemplateName, "Juicer");
    EXPECT_FALSE(holders[static_cast<size_t>(CHORES_TASK::IRONING)]);
}

// An error line gives the file name, then the path to the entry with list positions counted from
// 0, then the reason.
TEST(ChoreRotation, BadEntriesAreNamedAndNothingIsKept) {
    const std::pair<std::string, std::string> cases[] = {
        {Replaced(kGood, "\"JUICER\"]", "\"JUICE\"]"), "rotation.json: ChoreOrder[1]: unknown chore kind \"JUICE\""},
        {Replaced(kGood, "\"JUICER\"]", "\"NONE\"]"), "rotation.json: ChoreOrder[1]: NONE is not a chore"},
        {Replaced(kGood, "\"JUICER\"]", "\"IRONING\"]"), "rotation.json: ChoreOrder[1]: IRONING has no holder in ChoreSystemParents"},
        {Replaced(kGood, "[\"CAR_WASHING\", \"JUICER\"]", "[]"), "rotation.json: ChoreOrder: must be a list of at least one chore kind"},
        {Replaced(kGood, "\"CAR_WASHING\": {", "\"CAR_WASH\": {"), "rotation.json: ChoreSystemParents.CAR_WASH: unknown chore kind"},
        {Replaced(kGood, "\"MinimumRewardCoins\": 50", "\"MinimumRewardCoins\": 90"),
         "rotation.json: ChoreSystemParents.JUICER.MinimumRewardCoins: is more than MaximumRewardCoins (80)"},
        {Replaced(kGood, "\"MaximumRewardCoins\": 80", "\"MaximumRewardCoins\": 80.5"),
         "rotation.json: ChoreSystemParents.JUICER.MaximumRewardCoins: must be a whole number"},
        {Replaced(kGood, "\"MinimumRewardCoins\": 50", "\"MinimumRewardCoins\": -5"),
         "rotation.json: ChoreSystemParents.JUICER.MinimumRewardCoins: must be from 0 to 2147483647"},
        {Replaced(kGood, "\"MaximumRewardCoins\": 80", "\"MaximumRewardCoins\": 3000000000"),
         "rotation.json: ChoreSystemParents.JUICER.MaximumRewardCoins: must be from 0 to 2147483647"},
        {Replaced(kGood, "\"FailNumberOfMistakes\": 2", "\"FailNumberOfMistakes\": 0"),
         "rotation.json: ChoreSystemParents.JUICER.FailNumberOfMistakes: must be from 1"},
        {Replaced(kGood, "\"Mistakes\"", "\"Mistake\""), "rotation.json: ChoreSystemParents.JUICER.FailType: must be one of"},
        {Replaced(kGood, "\"ResourceTemplateName\": \"Car\"", "\"Template\": \"Car\""),
         "rotation.json: ChoreSystemParents.CAR_WASHING.Template: unknown key"},
        {Replaced(kGood, "{\"ResourceTemplateName\": \"Car\"}", "{}"),
         "rotation.json: ChoreSystemParents.CAR_WASHING.ResourceTemplateName: missing"},
        {Replaced(kGood, "\"ChoreOrder\"", "\"ChoreOrders\""), "rotation.json: ChoreOrders: unknown key"},
        {"[1, 2]", "rotation.json: must be an object"},
        {R"({"ChoreOrder": [1e999]})", "rotation.json: ChoreOrder[0]: the number is too large"},
        {Replaced(kGood, "\"MaximumRewardCoins\": 80", "\"MaximumRewardCoins\": -1e400"),
         "rotation.json: ChoreSystemParents.JUICER.MaximumRewardCoins: the number is too large"},
        {Replaced(kGood, "\"CAR_WASHING\", \"JUICER\"", "\"CAR_WASHING\", \"JUICER\", 5e308, 1"),
         "rotation.json: ChoreOrder[2]: the number is too large"},
        {Replaced(kGood, "\"MaximumRewardCoins\": 80", "\"MaximumRewardCoins\": 80, \"MinimumRewardCoins\": 1"),
         "rotation.json: ChoreSystemParents.JUICER.MinimumRewardCoins: the key is given twice"},
        {Replaced(kGood, "\"ChoreSystemParents\": {", "\"ChoreSystemParents\": {\n\"JUICER\": {\"ResourceTemplateName\": \"J\"},"),
         "rotation.json: ChoreSystemParents.JUICER: the key is given twice"},
        {Replaced(kGood, "},\n        \"JUICER\"", "}\n        \"JUICER\""), "rotation.json: parse error at line 5"},
        // A key quoted in the error keeps the error on one line.
        {Replaced(kGood, "\"ChoreOrder\"", R"("Chore\nOrder\u001b")"), R"(rotation.json: Chore\nOrder\x1b: unknown key)"},
    };
    for (const auto& [text, error] : cases) {
        ChoreRotation r;
        // An order that is not in the test text, so that a failed parse which cleared or partly
        // filled the result would be caught below.
        r.ChoreOrder = {CHORES_TASK::IRONING};
        // Only the start is compared, so an expected line may stop early, as the one ending in
        // "must be one of" does.
        EXPECT_THAT(ParseChoreRotation(text, "rotation.json", r), ::testing::StartsWith(error));
        EXPECT_EQ(r.ChoreOrder, (std::vector<CHORES_TASK>{CHORES_TASK::IRONING}));
    }
}

// Parsing doesn't look at the templates: it succeeds here with none registered. The separate check
// needs the resources, so templates have to be registered before it runs.
TEST(ChoreRotation, EveryTemplateMustExist) {
    TestWorld t;
    ChoreRotation r;
    ASSERT_EQ(ParseChoreRotation(kGood, "rotation.json", r), "");
    // With only this one registered, the juicer is the entry to be named. An empty builder is
    // enough, as the check is about the name.
    t.world.resources.Register("Car", [](eng::SceneObject&) {});
    EXPECT_EQ(CheckChoreTemplates(r, t.world.resources, "rotation.json"),
              "rotation.json: ChoreSystemParents.JUICER.ResourceTemplateName: no template named \"Juicer\"");
    t.world.resources.Register("Juicer", [](eng::SceneObject&) {});
    EXPECT_EQ(CheckChoreTemplates(r, t.world.resources, "rotation.json"), "");
}

TEST(ChoreRotation, TheShippedRotationStartsWithTheRubbingChores) {
    const std::optional<std::string> text = ReadDataFile(SCRUBBO_SOURCE_DIR "/assets/data/chore_rotation.json");
    ASSERT_TRUE(text);
    ChoreRotation r;
    ASSERT_EQ(ParseChoreRotation(*text, "chore_rotation.json", r), "");
    using enum CHORES_TASK;
    // Guards the next step: taking begin() + 5 from a shorter list would run past its end. Only
    // the first five places are pinned, so later chores can be reordered freely.
    ASSERT_GE(r.ChoreOrder.size(), 5u);
    EXPECT_EQ(std::vector<CHORES_TASK>(r.ChoreOrder.begin(), r.ChoreOrder.begin() + 5),
              (std::vector<CHORES_TASK>{EAR_HYGIENE, NOSE_HYGIENE, TEETH_HYGIENE, SNOW_REMOVE, CAR_WASHING}));
    // One fewer than the 46 slots of the holder list, since NONE has a value but is not a chore.
    EXPECT_EQ(r.ChoreSystemParents.size(), 45u);  // a holder for every chore kind
}
