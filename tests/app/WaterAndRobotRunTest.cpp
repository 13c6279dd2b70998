// Plant watering and the robot vacuum played by the bot in the built game, headless, through
// touch input, from a fresh data folder: each past the move-on mark within a minute, none
// skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

TEST(WaterAndRobotRun, TheBotFinishesEachFromAFreshFolder) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const char* kinds[] = {"WATER_PLANTS", "ROBOTIC_CLEAN"};
    std::string list;
    for (const char* kind : kinds) list += (list.empty() ? "" : ",") + std::string(kind);
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore " + list + " --data-dir " + (dir / "data").string() +
                                " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["chores"].size(), std::size(kinds)) << report.dump();
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto& chore = report["chores"][i];
        EXPECT_EQ(chore["kind"], kinds[i]);
        EXPECT_FALSE(chore["skipped"].get<bool>()) << chore.dump();
        EXPECT_LT(chore["seconds"].get<double>(), 60.0) << chore.dump();
        EXPECT_GT(chore["progress"].get<double>(), 0.8) << chore.dump();
    }
}
