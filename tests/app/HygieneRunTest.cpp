// The hygiene chores and the meter as the bot plays them in the built game, run headless:
// each wash and floss kind finished without the skip video well inside a minute, and a run
// that empties the meter washes before the next set, as a hygiene task outside the sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

nlohmann::json Play(const TempDir& dir, const std::string& arguments) {
    const GameRun run = RunGame("--headless --autoplay " + arguments + " --data-dir " + (dir / "data").string() +
                                " --report " + (dir / "r.json").string());
    EXPECT_EQ(run.status, 0) << run.out;
    return nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
}

}  // namespace

TEST(HygieneRun, TheBotWashesAndFlossesWithoutSkipping) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const nlohmann::json report = Play(dir, "--chore HANDWASH_DRYER,HANDWASH_TOWEL,TEETH__FLOSS_HYGIENE");
    ASSERT_TRUE(report.is_object());
    ASSERT_EQ(report["chores"].size(), 3u) << report.dump();
    for (const nlohmann::json& chore : report["chores"]) {
        SCOPED_TRACE(chore.dump());
        EXPECT_EQ(chore["skipped"], false);
        EXPECT_EQ(chore["failed"], false);
        EXPECT_GE(chore["progress"].get<double>(), 0.8);
        EXPECT_LT(chore["seconds"].get<double>(), 60.0);
    }
}

// Three sets empty the meter; the fourth waits for a hygiene task (set 0) played first.
TEST(HygieneRun, AnEmptyMeterSendsTheBotToWashBeforeTheNextSet) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const nlohmann::json report = Play(dir, "--sets 4 --chore EAR_HYGIENE,NOSE_HYGIENE,TEETH__FLOSS_HYGIENE");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["exit"], "done");
    EXPECT_EQ(report["sets"], 4);
    const nlohmann::json& chores = report["chores"];
    ASSERT_EQ(chores.size(), 13u) << chores.dump();
    EXPECT_EQ(chores[9]["set"], 0);
    EXPECT_EQ(chores[9]["kind"], "HANDWASH_DRYER");
    EXPECT_EQ(chores[9]["skipped"], false);
    EXPECT_EQ(chores[10]["set"], 4);
}
