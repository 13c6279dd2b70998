// The chore contract: the played-layouts list and the layout draw, progress that reaches
// the HUD only while input is on, the holder's fresh copies, and the upgraded-tool rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/SavedKeys.h"
#include "game/cameras/camEffect.h"
#include "support/FixtureChore.h"

// Exercises a chore through its holder, using a fixture chore in a test world. The holder makes a
// copy from a named template, hands it the settings, kind, tool choice and camera, and later
// resets or unloads it. The copy in turn reads and writes saved keys for its layouts and upgrades,
// and reports progress to the HUD. Tests that start a chore must fetch it again after a reset,
// because the holder then has another copy.
TEST(ChoreContract, PlayedLayoutsReadWhatCanBeReadOfTheText) {
    ChoreFlow f;
    f.Start();
    FixtureChore& chore = *f.chore();
    const SavedKeys::Text key = SavedKeys::AlreadyPlayedIndex(CHORES_TASK::FLOOR_CLEANING);
    // Only pieces that are wholly a number count; the others are skipped without losing the rest.
    // So "1,x,3" gives 1 and 3, while "4 ,1" gives just 1 because of the space after the 4.
    const std::pair<const char*, std::vector<int>> texts[] = {
        {"", {}}, {"2,0,1", {2, 0, 1}}, {"2,0,", {2, 0}}, {",,,", {}}, {",5,,6", {5, 6}}, {"1,x,3", {1, 3}}, {"4 ,1", {1}},
    };
    for (const auto& [text, list] : texts) {
        key.Set(text);
        EXPECT_EQ(chore.AlreadyPlayedIndex(), list) << '"' << text << '"';
    }
    chore.AlreadyPlayedIndex({2, 0, 1});
    EXPECT_EQ(key.Get(), "2,0,1");
    chore.AlreadyPlayedIndex({});
    EXPECT_EQ(key.Get(), "");
}

TEST(ChoreContract, NoLayoutRepeatsBeforeAllWerePlayed) {
    ChoreFlow f;
    f.Start();
    FixtureChore& chore = *f.chore();
    const SavedKeys::Text key = SavedKeys::AlreadyPlayedIndex(CHORES_TASK::FLOOR_CLEANING);

    key.Set("0,2");
    EXPECT_EQ(chore.ChooseLayout(3), 1);  // the only one left
    EXPECT_EQ(key.Get(), "0,2,1");

    // The list is full when the loop begins ("0,2,1"), and each round of three draws fills it
    // again. The first draw of every round therefore clears it, and the next two must avoid what
    // was drawn since.
    for (int round = 0; round < 5; ++round) {
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) seen.insert(chore.ChooseLayout(3));  // a full list is cleared first
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "round " << round;
    }
    // A list already holding every layout (here, more) is cleared before the draw.
    key.Set("0,1,2,1");
    // Four entries for three layouts still count as full. After the draw the list holds the new
    // layout alone, and the fail manager is given the same number.
    const int drawn = chore.ChooseLayout(3);
    EXPECT_EQ(key.Get(), std::to_string(drawn));
    EXPECT_EQ(FailManager::Instance()->LevelNumberToReset, drawn);
}

TEST(ChoreContract, ProgressReachesTheHudOnlyWhileInputIsOn) {
    ChoreFlow f;
    f.Start();
    FixtureChore& chore = *f.chore();
    f.t.Drag({100, 100}, {200, 100}, 2);  // held for 3 frames
    ASSERT_EQ(f.hudProgress.size(), 3u);
    EXPECT_FLOAT_EQ(f.hudProgress.back(), 0.3f);

    chore.InputActive = false;
    chore.SetProgress(0.9f);  // a stray report after finishing
    // Neither the direct report nor another drag may add to the three HUD reports already counted.
    f.t.Drag({100, 100}, {200, 100}, 2);
    EXPECT_EQ(f.hudProgress.size(), 3u);

    // Input has to be on again here, since the final report of 0 passes through the same gate as
    // the others.
    chore.InputActive = true;
    f.holder.UnloadChore();  // EndGame's own SetProgress(0) comes before input goes off
    EXPECT_EQ(f.hudProgress.back(), 0.0f);
    EXPECT_EQ(chore.endGameCalls, 1);
    EXPECT_FALSE(f.holder.MyChore);
    EXPECT_FALSE(f.holder.mySystem);
}

TEST(ChoreContract, EveryStartIsAFreshCopyWithTheKindsSettings) {
    ChoreFlow f;
    f.holder.settings = ChoreSettings{150, 450, ChoreFailType::Mistakes, 2};
    f.Start();
    FixtureChore* first = f.chore();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MaximumRewardCoins, 450);
    EXPECT_EQ(first->FailType, ChoreFailType::Mistakes);
    EXPECT_EQ(first->FailNumberOfMistakes, 2);
    EXPECT_TRUE(first->sceneObject().activeSelf());
    // Marks the first copy, so that a reset which reused it would show 0.7 instead of 0.
    first->progress = 0.7f;

    f.Start();  // loaded already: the same copy
    EXPECT_EQ(f.chore(), first);
    f.holder.ResetChore();
    EXPECT_NE(f.chore(), first);
    EXPECT_EQ(f.chore()->progress, 0.0f);  // the template's own state
    // A frame passes before the count, by which time the replaced copy must be gone.
    f.t.Frame();
    EXPECT_EQ(f.t.scene().FindObjectsOfType<FixtureChore>(true).size(), 1u);
}

TEST(ChoreContract, AMissingOrEmptyTemplateStartsNothing) {
    ChoreFlow f;
    // This template does load, but it holds only a prop and no chore, so the holder has to give up
    // after creating something and clean that up as well.
    f.t.world.resources.Register("NoChore", [](eng::SceneObject& root) { root.scene().CreateObject("Prop", &root.transform()); });
    for (const char* name : {"NoSuchTemplate", "NoChore"}) {
        eng::LogCapture log;
        f.holder.ResourceTemplateName = name;
        bool started = false;
        f.holder.InitializeChore([&] { started = true; });
        EXPECT_FALSE(started) << name;
        EXPECT_FALSE(f.holder.MyChore);
        EXPECT_TRUE(log.Contains("chore FLOOR_CLEANING not started")) << log.Text();
        f.t.Frame();
        EXPECT_EQ(f.t.scene().Find("NoChore"), nullptr);  // nothing half-made left behind
    }
}

namespace {

// Names the item whose saved upgrade flag decides the choice. It must be the same name the test
// stores its flag under.
struct UpgradableChore : FixtureChore {
    void SetUpgradedItem() override { ShowUpgradedOrDefaultItem("FloorSystem"); }
};

}  // namespace

TEST(ChoreContract, TheUpgradedToolShowsOnlyWhenAvailableWonAndSelected) {
    // The three low bits of mask give all eight combinations. Only 7 shows the upgraded tool; 5,
    // for example, is available and selected but not won, so the default stays.
    for (int mask = 0; mask < 8; ++mask) {
        const bool available = mask & 1, won = mask & 2, selected = mask & 4;
        TestWorld t;
        ChoreParent& holder = t.Make("holder").AddComponent<ChoreParent>();
        holder.CurrentTask = CHORES_TASK::FLOOR_CLEANING;
        SavedKeys::IsMyItemUpgraded("FloorSystem").Set(won);
        UpgradableChore& chore = t.Make("chore").AddComponent<UpgradableChore>();
        chore.PlayedTask = holder.CurrentTask;  // what the holder hands a chore it creates
        chore.IsNewToolSelected = selected;
        chore.IsUpgradeItemAvailable = available;
        chore.myDefaultItem = &t.Make("mop");
        chore.myUpgradedItem = &t.Make("steam mop");
        chore.SetUpgradedItem();
        const bool upgraded = available && won && selected;
        EXPECT_EQ(chore.myUpgradedItem->activeSelf(), upgraded) << mask;
        EXPECT_EQ(chore.myDefaultItem->activeSelf(), !upgraded) << mask;
    }
}

// What a chore needs to know comes from its holder with the copy, not from a global.
TEST(ChoreContract, TheHolderHandsEachCopyItsKindToolChoiceAndCamera) {
    TestWorld t;
    // The tool's camera component is added with no camera or chore set, so the values checked at
    // the end can only have come from the holder.
    t.world.resources.Register("WithTool", [](eng::SceneObject& root) {
        eng::SceneObject& choreObject = root.scene().CreateObject("Chore", &root.transform());
        choreObject.SetActive(false);
        choreObject.AddComponent<FixtureChore>();
        eng::SceneObject& tool = root.scene().CreateObject("Tool", &choreObject.transform());
        tool.AddComponent<camEffect>();
    });
    eng::SceneObject& stage = t.Make("ChoreSets");
    ChoreParent& holder = t.Make("holder").AddComponent<ChoreParent>();
    holder.ResourceTemplateName = "WithTool";
    holder.CurrentTask = CHORES_TASK::IRONING;
    holder.tr_ChoreSetsParent = &stage;
    holder.MainCamera = &t.Make("chore camera").AddComponent<eng::Camera>();
    holder.IsNewToolSelected = true;
    // A start without a callback is allowed; the copy is still made and filled in.
    holder.InitializeChore(nullptr);

    ASSERT_NE(holder.MyChore, nullptr);
    EXPECT_EQ(holder.mySystem->transform().parent(), &stage.transform());
    EXPECT_EQ(holder.MyChore->PlayedTask, CHORES_TASK::IRONING);
    EXPECT_TRUE(holder.MyChore->IsNewToolSelected);
    const camEffect* follow = holder.mySystem->GetComponentInChildren<camEffect>(true);
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->cam, holder.MainCamera);
    EXPECT_EQ(follow->heldChore.Get(), holder.MyChore.Get());
}
