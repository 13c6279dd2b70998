// Where the game finds its assets, and what it says on the console: the built game, run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameRun.h"
#include "support/TempDir.h"

// An installed copy keeps its assets beside it, so the folder plays wherever it is moved.
TEST(Install, AMovedInstallPlays) {
    const char* bin = std::getenv("SCRUBBO_TEST_BIN");
    if (!bin) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const std::filesystem::path build = std::filesystem::path(bin).parent_path();
    const std::string install = "cmake --install " + build.string() + " --prefix " + (dir / "first").string() + " > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    std::filesystem::rename(dir / "first", dir / "moved");
    const std::string game = (dir / "moved" / "scrubbo").string();
    const std::string command = "cd / && " + game + " --headless --autoplay --chore EAR_HYGIENE --data-dir " +
                                (dir / "data").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadText((dir / "out.txt").string());
    EXPECT_NE(ReadText((dir / "out.txt").string()).find("set 1 done"), std::string::npos);
}

// A missing assets folder is named, with the way to give another, and the game exits 1.
TEST(Install, AMissingAssetsFolderIsNamed) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const GameRun run = RunGame("--headless --assets " + (dir / "nowhere").string(), true);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("no assets folder at " + (dir / "nowhere").string()), std::string::npos) << run.out;
}

// The game's tracing goes to the log file in the data folder, not the console, unless asked
// for with --verbose; the bot's lines stay on the console either way.
TEST(Console, QuietUnlessVerbose) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    TempDir dir;
    const std::string args = "--headless --autoplay --chore EAR_HYGIENE --data-dir " + (dir / "data").string();
    const GameRun quiet = RunGame(args, true);
    ASSERT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_NE(quiet.out.find("chore 1 done"), std::string::npos) << quiet.out;
    EXPECT_EQ(quiet.out.find("Home Screen"), std::string::npos) << quiet.out;
    EXPECT_NE(ReadText((dir / "data" / "scrubbo.log").string()).find("Home Screen"), std::string::npos);
    const GameRun verbose = RunGame(args + " --verbose", true);
    EXPECT_NE(verbose.out.find("Home Screen"), std::string::npos) << verbose.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "scrubbo.1.log"));  // the first launch's file is kept
}
