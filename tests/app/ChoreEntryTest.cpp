// --chore, --report and the bot when adverts do not come: the built game, run headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

nlohmann::json ReadReport(const TempDir& dir) {
    return nlohmann::json::parse(ReadText((dir / "r.json").string()), nullptr, false);
}

std::string In(const TempDir& dir) {
    return " --data-dir " + (dir / "data").string() + " --report " + (dir / "r.json").string();
}

}  // namespace

// An outing of the kinds asked for, in order; each finished chore counts as a level, and the
// report gives the run and every chore in the fields the tools read.
TEST(ChoreEntry, PlaysJustTheKindsAskedForAndReportsThem) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const GameRun run = RunGame("--headless --autoplay --chore NOSE_HYGIENE,EAR_HYGIENE" + In(dir));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("chore 1 done: NOSE_HYGIENE"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("chore 2 done: EAR_HYGIENE"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("set 1 done"), std::string::npos) << run.out;  // the outing ends as a set: XP, payout, home
    const nlohmann::json report = ReadReport(dir);
    ASSERT_TRUE(report.is_object()) << ReadText((dir / "r.json").string());
    EXPECT_EQ(report["exit"], "done");
    EXPECT_EQ(report["sets"], 1);
    EXPECT_EQ(report["level"], 2);
    EXPECT_GT(report["coins"].get<int>(), 0);
    for (const char* field : {"keys", "xp_level"}) EXPECT_TRUE(report.contains(field)) << field;
    ASSERT_EQ(report["chores"].size(), 2u);
    const nlohmann::json& first = report["chores"][0];
    EXPECT_EQ(first["kind"], "NOSE_HYGIENE");
    EXPECT_EQ(first["set"], 1);
    EXPECT_EQ(first["skipped"], false);
    EXPECT_EQ(first["failed"], false);
    EXPECT_EQ(first["progress"], 1.0);
    EXPECT_GT(first["seconds"].get<double>(), 1.0);
    EXPECT_LT(first["seconds"].get<double>(), 60.0);
    EXPECT_GT(first["coins"].get<int>(), 0);
    EXPECT_EQ(report["chores"][1]["kind"], "EAR_HYGIENE");
}

// A kind that is not one is refused with the list of those that are.
TEST(ChoreEntry, AnUnknownKindListsTheKinds) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const GameRun run = RunGame("--headless --chore EAR_HYGIENE,MOP_THE_MOON", true);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("'MOP_THE_MOON' is not a chore kind"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("SNOW_REMOVE"), std::string::npos) << run.out;
}

// With adverts that rarely come, or never play, the bot reads the screens and leaves by their
// own way out instead of waiting for a video: every set is played.
TEST(ChoreEntry, TheBotPlaysOnWhenAdvertsDoNotCome) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    for (const char* adverts : {"--ad-fill 0.3", "--ad-fail show-error"}) {
        TempDir dir;
        const GameRun run = RunGame(std::string("--headless --autoplay --sets 3 --chore EAR_HYGIENE,NOSE_HYGIENE,SNOW_REMOVE ") +
                                    adverts + In(dir));
        EXPECT_EQ(run.status, 0) << adverts << "\n" << run.out;
        const nlohmann::json report = ReadReport(dir);
        EXPECT_EQ(report.value("exit", ""), "done") << adverts;
        EXPECT_EQ(report.value("sets", 0), 3) << adverts;
    }
}
