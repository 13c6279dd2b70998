// Chore kinds played by the bot in the built game, headless, through touch input only, from a
// fresh data folder (so each first-time hint and tutorial play shows): every chore of a run is
// in the report in order, past the move-on mark within a minute of game time, none skipped.
// The lawn runs three sets so that every layout is mown with the on-screen joystick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

struct ChoreRunCase {
    const char* name;
    std::vector<std::string> kinds;  // the --chore list, played in this order
    int sets = 1;                    // the list is played once a set
};

class ChoreRun : public ::testing::TestWithParam<ChoreRunCase> {};

TEST_P(ChoreRun, TheBotFinishesEachFromAFreshFolder) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const ChoreRunCase& c = GetParam();
    std::string list;
    for (const std::string& kind : c.kinds) list += (list.empty() ? "" : ",") + kind;
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore " + list + " --sets " + std::to_string(c.sets) +
                                " --data-dir " + (dir / "data").string() + " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["chores"].size(), c.kinds.size() * static_cast<size_t>(c.sets)) << report.dump();
    for (size_t i = 0; i < report["chores"].size(); ++i) {
        const auto& chore = report["chores"][i];
        EXPECT_EQ(chore["kind"], c.kinds[i % c.kinds.size()]);
        EXPECT_FALSE(chore["skipped"].get<bool>()) << chore.dump();
        EXPECT_LT(chore["seconds"].get<double>(), 60.0) << chore.dump();
        EXPECT_GE(chore["progress"].get<double>(), 0.8) << chore.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoreRun,
    ::testing::Values(ChoreRunCase{"Spray", {"YARDIGN_PAINT", "SKATEBOARD_PAINT", "BASEBALL_PAINT"}},
                      ChoreRunCase{"GrillAndBulb", {"BBQ_GRILL", "CHANGEBULB"}},
                      ChoreRunCase{"SockAndMosquito", {"MATCH_SOCKS", "KILL_MOSQUITOS"}},
                      ChoreRunCase{"Sew", {"SEW_PATCH"}},
                      ChoreRunCase{"FloorAndWashroom", {"FLOOR_CLEANING", "WASHROOM_CLEANING"}},
                      ChoreRunCase{"StoveAndSofa", {"STOVE_CLEANING", "SOFA_CAM"}},
                      ChoreRunCase{"RakeAndPool", {"RAKE_LEAVES", "SWIMMING_POOL"}},
                      ChoreRunCase{"WaterAndRobot", {"WATER_PLANTS", "ROBOTIC_CLEAN"}},
                      ChoreRunCase{"Lawn", {"LAWN_MOVER"}, 3}),
    [](const ::testing::TestParamInfo<ChoreRunCase>& row) { return std::string(row.param.name); });

}  // namespace
