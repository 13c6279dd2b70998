// The stove and the sofa played by the bot in the built game, headless, through touch
// input, from a fresh data folder: each past the move-on mark within a minute, none skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

TEST(StoveAndSofaRun, TheBotFinishesBothFromAFreshFolder) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore STOVE_CLEANING,SOFA_CAM --data-dir " +
                                (dir / "data").string() + " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["chores"].size(), 2u) << report.dump();
    EXPECT_EQ(report["chores"][0]["kind"], "STOVE_CLEANING");
    EXPECT_EQ(report["chores"][1]["kind"], "SOFA_CAM");
    for (const auto& chore : report["chores"]) {
        EXPECT_FALSE(chore["skipped"].get<bool>()) << chore.dump();
        EXPECT_LT(chore["seconds"].get<double>(), 60.0) << chore.dump();
        EXPECT_GE(chore["progress"].get<double>(), 0.8) << chore.dump();
    }
}
