// The spray-gun chores played by the bot in the built game, headless, through touch input:
// each is sprayed far enough to move on (or to its end) and none is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

TEST(SprayChoresRun, TheBotFinishesEachSprayChoreWithoutASkip) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore YARDIGN_PAINT,SKATEBOARD_PAINT,BASEBALL_PAINT --data-dir " +
                                (dir / "data").string() + " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["chores"].size(), 3u) << report.dump();
    for (const auto& chore : report["chores"]) {
        EXPECT_FALSE(chore["skipped"].get<bool>()) << chore.dump();
        EXPECT_LT(chore["seconds"].get<double>(), 60.0) << chore.dump();
        EXPECT_GE(chore["progress"].get<double>(), 0.8) << chore.dump();
    }
}
