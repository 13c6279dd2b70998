// The lawn mown by the bot in the built game, headless, through the on-screen joystick, from a
// fresh data folder: three sets of it, so every layout, each past the move-on mark within a
// minute, none skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

TEST(LawnRun, TheBotMowsEveryLayoutByTheJoystickFromAFreshFolder) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore LAWN_MOVER --sets 3 --data-dir " + (dir / "data").string() +
                                " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["chores"].size(), 3u) << report.dump();
    for (const auto& chore : report["chores"]) {
        EXPECT_EQ(chore["kind"], "LAWN_MOVER");
        EXPECT_FALSE(chore["skipped"].get<bool>()) << chore.dump();
        EXPECT_LT(chore["seconds"].get<double>(), 60.0) << chore.dump();
        EXPECT_GT(chore["progress"].get<double>(), 0.8) << chore.dump();
    }
}
