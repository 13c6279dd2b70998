// The sewing chore played by the bot in the built game, headless, through touch input, from a
// fresh data folder (the first-time hints): past the move-on mark, not skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

TEST(SewRun, TheBotSewsThePatchFromAFreshFolder) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore SEW_PATCH --data-dir " + (dir / "data").string() +
                                " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json report = nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
    ASSERT_TRUE(report.is_object()) << run.out;
    ASSERT_EQ(report["chores"].size(), 1u) << report.dump();
    const auto& chore = report["chores"][0];
    EXPECT_FALSE(chore["skipped"].get<bool>()) << chore.dump();
    EXPECT_LT(chore["seconds"].get<double>(), 60.0) << chore.dump();
    EXPECT_GT(chore["progress"].get<double>(), 0.8) << chore.dump();
}
