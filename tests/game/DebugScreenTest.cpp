// The debug screen of debug builds: a button per kind of the rotation starts the normal set
// from that kind's place through the flow's debug entry; the coin and key cheats; the UI
// toggle; the fresh start; and the build setting that keeps all of it out of release.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <sstream>

#include "game/SavedKeys.h"
#include "game/debug/DebugBuildManager.h"
#include "game/support/ChoreLoop.h"

namespace {

// Drives the debug menu the way a tester would: Press picks a row by its label, DebugBuildManager
// acts on it, and the effect is read from the stored keys, the chore flow or the scene. Starting a
// chore and reloading the scene take time, so those tests let the loop run before they look. The
// fixture's member order matters: the loop is built on the test world, and the menu is reached
// through the debug manager. The final test needs no world and reads the build files instead.
struct DebugScreenTest : ::testing::Test {
    TestWorld t;
    ChoreLoop loop{t.world};
    DebugBuildManager& debug = *DebugBuildManager::Instance();
    eng::DebugMenu& menu = *debug.g_DebugScreen;

    // A failed assertion returns from this helper alone; the calling test carries on with its next
    // line.
    void Press(const std::string& label) { ASSERT_TRUE(menu.Press(label)) << "no row \"" << label << "\""; }
};

// The chore manager's list holds plain ints, so the expected kinds are converted for comparison.
std::vector<int> Kinds(std::initializer_list<CHORES_TASK> kinds) {
    std::vector<int> out;
    for (CHORES_TASK k : kinds) out.push_back(static_cast<int>(k));
    return out;
}

TEST_F(DebugScreenTest, ListsTheRotationAndTheIconOpensIt) {
    std::vector<std::string> chores;
    // The menu also holds the cheats, so rows are filtered by group; the comparison then fixes the
    // order of the rotation as well as its contents.
    for (const eng::DebugMenuRow& row : menu.rows)
        if (row.group == DebugBuildManager::kChoresGroup) chores.push_back(row.label);
    EXPECT_EQ(chores, (std::vector<std::string>{"FLOOR CLEANING", "IRONING", "SHOE POLISH", "CARPET CLEANING"}));

    ASSERT_TRUE(debug.g_DebugIcon);
    EXPECT_TRUE(debug.g_DebugIcon->activeInHierarchy());
    EXPECT_FALSE(menu.open);
    debug.g_DebugIcon->GetComponent<eng::Button>()->onClick.Raise();
    EXPECT_TRUE(menu.open);
}

TEST_F(DebugScreenTest, AChoreButtonStartsTheNormalSetFromThatKindsPlace) {
    struct Case {
        const char* label;
        CHORES_TASK kind;
        std::vector<int> set;
    };
    const Case cases[] = {
        {"IRONING", CHORES_TASK::IRONING, Kinds({CHORES_TASK::IRONING, CHORES_TASK::SHOE_POLISH, CHORES_TASK::CARPET_CLEANING})},
        // The last kind of the rotation wraps round to the first.
        {"CARPET CLEANING", CHORES_TASK::CARPET_CLEANING,
         Kinds({CHORES_TASK::CARPET_CLEANING, CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING})},
    };
    // A level other than the starting one, so that both an advance and a reset would show in the
    // check below.
    SavedKeys::CurrLevel.Set(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int started = 0;
        // The listener refers to a counter local to this pass of the loop, so it has to be removed
        // before the pass ends.
        const eng::ListenerId id = loop.gm->StartedAChoreSet += [&] { ++started; };
        debug.OpenDebugScreen();
        Press(c.label);
        EXPECT_FALSE(menu.open);
        EXPECT_EQ(menu.banner, DebugBuildManager::kBanner);
        loop.Seconds(0.6f);
        EXPECT_EQ(ChoreManager::Instance()->myChoreList, c.set);
        EXPECT_EQ(loop.gm->currTask, c.kind);
        ASSERT_NE(loop.chore(), nullptr);
        EXPECT_TRUE(loop.chore()->InputActive);
        EXPECT_EQ(started, 0) << "the debug entry is not a set the player started";
        EXPECT_EQ(SavedKeys::CurrLevel.Get(), 2) << "the level stays where it was";
        loop.gm->StartedAChoreSet.Remove(id);
        // Back out of the chore and let the flow settle, so that the next case starts from the
        // home screen.
        loop.gm->ExitChores();
        loop.Seconds(0.5f);
    }
}

TEST_F(DebugScreenTest, TheBannerGoesWhenTheHomePanelShowsAgain) {
    Press("SHOE POLISH");
    loop.Seconds(0.6f);
    // The panel is hidden by hand here, so that showing it again is a real change; the frame after
    // each switch gives the menu time to notice.
    loop.panel->sceneObject().SetActive(false);  // the flow hides it during play
    loop.Frames(1);
    EXPECT_EQ(menu.banner, DebugBuildManager::kBanner);
    loop.panel->sceneObject().SetActive(true);
    loop.Frames(1);
    EXPECT_TRUE(menu.banner.empty());
}

TEST_F(DebugScreenTest, CoinAndKeyCheatsAreStoredAndStopAtTheLimit) {
    Press(DebugBuildManager::kAddCoinsLabel);
    Press(DebugBuildManager::kAddKeysLabel);
    EXPECT_EQ(SavedKeys::Money.Get(), 1000000);
    EXPECT_EQ(SavedKeys::Keys.Get(), 100);
    Press(DebugBuildManager::kAddKeysLabel);
    EXPECT_EQ(SavedKeys::Keys.Get(), 200);

    // Leaves room for 10 more coins, far less than the million the button adds.
    loop.gm->Coins(INT_MAX - 10);
    Press(DebugBuildManager::kAddCoinsLabel);
    EXPECT_EQ(SavedKeys::Money.Get(), INT_MAX) << "a million more held at the limit, not wrapped negative";
}

TEST_F(DebugScreenTest, ToggleUIHidesAndShowsTheGameUIAndSaysWhich) {
    eng::SceneObject& hud = UIHandler::_instance->sceneObject();
    const std::string on = "Toggle UI\n<color=green>Current:On</color>";
    const std::string off = "Toggle UI\n<color=red>Current:Off</color>";
    // The label itself carries the state, so looking a row up by its full text also proves which
    // state the menu reports.
    ASSERT_NE(menu.Find(on), nullptr);
    Press(on);
    EXPECT_FALSE(hud.activeSelf());
    EXPECT_EQ(menu.Find(on), nullptr);
    Press(off);
    EXPECT_TRUE(hud.activeSelf());
    EXPECT_NE(menu.Find(on), nullptr);
}

TEST_F(DebugScreenTest, ResetDeletesEveryStoredEntryAndReloadsTheScene) {
    int built = 0;
    // Registers a builder under the current scene's name, so the reload runs this one. It counts
    // the call and creates nothing, which is why no GameManager may be found afterwards.
    t.world.resources.RegisterScene(t.scene().name(), [&](eng::World&) { ++built; });
    SavedKeys::CurrLevel.Set(7);
    loop.gm->Coins(500);
    // A key the game does not define, to show that the reset clears the whole store and not a list
    // of known keys.
    t.world.prefs().SetString("anything", "else");
    loop.Frames(1);  // committed

    Press(DebugBuildManager::kResetLabel);
    loop.Frames(2);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(t.world.prefs().HasKey("CURR_LEVEL"));
    EXPECT_FALSE(t.world.prefs().HasKey("MONEY"));
    EXPECT_FALSE(t.world.prefs().HasKey("anything"));
    EXPECT_EQ(t.scene().FindObjectOfType<GameManager>(true), nullptr) << "the old scene is gone";
}

TEST_F(DebugScreenTest, WithoutTheBuildSettingNothingOpensOrPays) {
    // Switched off after the menu was built, so the rows still exist and the actions behind them
    // have to refuse.
    debug.IsDebugBuild = false;
    int chosen = 0;
    debug.ChoreChosen += [&](CHORES_TASK) { ++chosen; };
    debug.OpenDebugScreen();
    EXPECT_FALSE(menu.open);
    // Loops over a copy, because a press may change the rows, as the UI toggle does with its
    // label.
    for (const eng::DebugMenuRow& row : std::vector<eng::DebugMenuRow>(menu.rows)) menu.Press(row.label);
    // Long enough for a chore to have started, as in the tests above, had a press got through.
    loop.Seconds(0.6f);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(loop.gm->currTask, CHORES_TASK::NONE);
    EXPECT_EQ(SavedKeys::Money.Get(), 0);
    EXPECT_EQ(SavedKeys::Keys.Get(), 0);
    EXPECT_TRUE(UIHandler::_instance->sceneObject().activeSelf());
    EXPECT_NE(t.scene().FindObjectOfType<GameManager>(true), nullptr) << "no reset";
}

// The release preset turns the debug screen off; the others on; and a build configured
// without saying gets none.
TEST(DebugBuildSetting, OffInReleaseOnInDevelopmentPresetsOffByDefault) {
    std::ifstream presetsFile(std::string(SCRUBBO_SOURCE_DIR) + "/CMakePresets.json");
    ASSERT_TRUE(presetsFile) << "CMakePresets.json not found";
    const nlohmann::json presets = nlohmann::json::parse(presetsFile);
    std::map<std::string, std::string> setting;
    // A preset that does not mention the setting is recorded as "unset" and fails its check below.
    // Every configure preset needs a cacheVariables block, since at() throws without one.
    for (const nlohmann::json& p : presets.at("configurePresets"))
        setting[p.at("name")] = p.at("cacheVariables").value("SCRUBBO_DEBUG_BUILD", "unset");
    EXPECT_EQ(setting["release"], "OFF");
    EXPECT_EQ(setting["default"], "ON");
    EXPECT_EQ(setting["asan"], "ON");

    std::ifstream listsFile(std::string(SCRUBBO_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream lists;
    lists << listsFile.rdbuf();
    // Matches the line character for character, so rewording or respacing the option in
    // CMakeLists.txt means changing this text too.
    EXPECT_NE(lists.str().find("option(SCRUBBO_DEBUG_BUILD \"Build the debug screen and its cheats\" OFF)"), std::string::npos);
    // Checks the running test binary itself, so this test fails when built with the setting off.
    EXPECT_TRUE(kIsDebugBuild) << "the tests are built with a development preset";
}

}  // namespace
