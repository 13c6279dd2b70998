/*
 * Checks how command-line flags become options, mostly by calling the parser directly and in two
 * tests by launching the built game. The direct tests go through one helper that adds a program
 * name and returns the options with an error text, which is empty when the line was accepted.
 * Valid lines are checked field by field, bad ones by what their message must contain. The tests
 * that launch the game find it through SCRUBBO_TEST_BIN and skip when that is not set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

// Takes the list by value because it puts a program name in front, where main() would have one.
// Unlike main()'s argv, the array has no null pointer at its end, so only the count says where it
// stops.
ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "scrubbo");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, AcceptsEveryOption) {
    const auto r = Parse({"--headless", "--frames", "600", "--seconds", "2.5", "--data-dir", "/tmp/x", "--seed", "42",
                          "--ad-fill", "0.25", "--ad-seconds", "3", "--ad-fail", "show-error", "--language", "5"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    // 2.5 and 0.25 are exact in binary, so plain equality holds for them without a tolerance.
    EXPECT_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.ads.fillRate, 0.25);
    EXPECT_EQ(r.options.ads.advertSeconds, 3.0f);
    EXPECT_EQ(r.options.ads.failure, eng::AdFailure::ShowError);
    EXPECT_EQ(r.options.language, 5);
    // With no --language the option stays unset, which differs from id 0, the one "en" gives.
    EXPECT_EQ(Parse({}).options.language, std::nullopt);
    // Only the first pair names its type; the rest are bare braces and take theirs from it.
    for (const auto& [code, id] : {std::pair{"en", 0}, {"zh", 1}, {"fr", 2}, {"de", 3}, {"ja", 4}, {"ru", 5}, {"es", 6}})
        EXPECT_EQ(Parse({"--language", code}).options.language, id) << code;
    EXPECT_TRUE(Parse({"--help"}).options.help);
}

TEST(CommandLine, RejectsBadInputWithAMessageNamingIt) {
    // Each case pairs the arguments with text the error must contain. Language 7 is one past the
    // last id, 6, and "12x" and "3x" start with a good number, so reading only the leading digits
    // would wrongly accept them.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fly"}, "--fly"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-3"}, "-3"},
        {{"--frames", "12x"}, "12x"},
        {{"--seconds", "nan"}, "nan"},
        {{"--seed", "-1"}, "-1"},
        {{"--data-dir"}, "--data-dir"},
        {{"--ad-fill", "1.5"}, "1.5"},
        {{"--ad-fail", "sometimes"}, "sometimes"},
        {{"--language"}, "--language"},
        {{"--language", "7"}, "'7'"},
        {{"--language", "-1"}, "'-1'"},
        {{"--language", "pt"}, "'pt'"},
        {{"--language", "3x"}, "'3x'"},
        {{"--seconds", "1e300"}, "'1e300' is more than 86400 seconds"},
        {{"--screenshot", "f.png", "--at", "1e9"}, "'1e9' is more than 3600 seconds"},
        {{"--ad-seconds", "1e30"}, "'1e30' is more than 600 seconds"},
        {{"--screenshot", "f.png", "--at", "3", "--seconds", "1"}, "--at is after the end of the run that --seconds sets"},
        {{"--screenshot", "f.png", "--frames", "60", "--at", "1.5"}, "--at is after the end of the run that --frames sets"},
        {{"--chore", "EAR_HYGIENE,,NOSE_HYGIENE"}, "empty kind"},
        {{"--chore", "EAR_HYGIENE,"}, "empty kind"},
        {{"--report", "r.json"}, "--autoplay"},
        {{"--record", "a", "--replay", "b"}, "do not go together"},
        {{"--replay", "b", "--autoplay"}, "--replay"},
        {{"--assets"}, "--assets"},
    };
    for (const auto& [args, named] : cases) {
        const auto r = Parse(args);
        // A line wrongly accepted fails here too: its error is empty, and no text looked for is.
        EXPECT_NE(r.error.find(named), std::string::npos) << r.error;
    }
}

TEST(CommandLine, ReadsTheRunFlags) {
    const auto r = Parse({"--chore", "EAR_HYGIENE,SNOW_REMOVE", "--autoplay", "--report", "r.json", "--record", "run.rec",
                          "--assets", "/opt/assets", "--verbose"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.chores, (std::vector<std::string>{"EAR_HYGIENE", "SNOW_REMOVE"}));
    EXPECT_EQ(r.options.reportFile, "r.json");
    EXPECT_EQ(r.options.recordFile, "run.rec");
    EXPECT_EQ(r.options.assetsDir, "/opt/assets");
    EXPECT_TRUE(r.options.verbose);
    // Parsed on its own, since --replay is refused beside both --record and --autoplay, which the
    // line above uses.
    EXPECT_EQ(Parse({"--replay", "run.rec", "--headless"}).options.replayFile, "run.rec");
}

// What a recording keeps of the options reads back to the same play, numbers to the bit.
TEST(CommandLine, PlayArgumentsReadBackTheSame) {
    // 0.123456789 and 2.7 have no exact binary form, so writing them out with too few digits would
    // read back as other numbers and fail the equality checks below.
    const auto r = Parse({"--seed", "99", "--ad-fill", "0.123456789", "--ad-seconds", "2.7", "--ad-fail", "show-error",
                          "--language", "ja", "--autoplay", "--sets", "4", "--chore", "EAR_HYGIENE,NOSE_HYGIENE",
                          "--data-dir", "/tmp/elsewhere", "--headless"});
    ASSERT_EQ(r.error, "");
    const std::vector<std::string> kept = PlayArguments(r.options);
    std::vector<const char*> args;
    // These pointers borrow from the strings in kept, which must stay alive and unchanged until
    // Parse returns.
    for (const std::string& a : kept) args.push_back(a.c_str());
    const auto back = Parse(args);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.options.seed, 99u);
    EXPECT_EQ(back.options.ads.fillRate, 0.123456789);
    EXPECT_EQ(back.options.ads.advertSeconds, 2.7f);
    EXPECT_EQ(back.options.ads.failure, eng::AdFailure::ShowError);
    EXPECT_EQ(back.options.language, 4);
    EXPECT_TRUE(back.options.autoplay);
    EXPECT_EQ(back.options.sets, 4);
    EXPECT_EQ(back.options.chores, r.options.chores);
    EXPECT_TRUE(back.options.dataDir.empty());  // where files go is not part of the play
    EXPECT_FALSE(back.options.headless);
}

// In a window, --seconds is game time, not a count of 60 frames a second.
TEST(CommandLine, SecondsInAWindowAreGameTime) {
    const char* bin = std::getenv("SCRUBBO_TEST_BIN");
    if (!bin) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    // The last argument 0 keeps a driver the caller has already chosen, while the 1 for
    // ASAN_OPTIONS below replaces the whole value. The game inherits all three from this process.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Under the leak checker, the GL driver's unloaded libraries leave records it cannot name;
    // the game's own leaks are checked by every headless run.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    TempDir dir;
    const GameRun run = RunGame("--seconds 1.5 --data-dir " + dir.Path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    const size_t at = run.out.find("game time: ");
    ASSERT_NE(at, std::string::npos) << run.out;
    // 11 is the length of "game time: ", so reading starts at the number, and atof stops at the
    // first character that is not part of it.
    const double seconds = std::atof(run.out.c_str() + at + 11);
    // Counting 1.5 seconds as 90 frames would miss this range on a window not running at 60: 90
    // frames last 3 seconds at 30 a second and 0.75 at 120.
    EXPECT_GE(seconds, 1.5) << run.out;
    EXPECT_LT(seconds, 1.9) << run.out;
}

// The built game itself: flags reach main() and exit codes are what scripts expect.
TEST(CommandLine, TheGameExitsWithTheRightCodes) {
    const char* bin = std::getenv("SCRUBBO_TEST_BIN");
    if (!bin) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const std::string game = bin;
    // system() returns a wait status, not an exit code. It is 0 only for a normal exit with code
    // 0, so it can be compared directly here; the other codes need WEXITSTATUS to take them out.
    EXPECT_EQ(std::system((game + " --headless --frames 30 > /dev/null").c_str()), 0);
    EXPECT_EQ(WEXITSTATUS(std::system((game + " --bogus 2> /dev/null").c_str())), 2);
    EXPECT_EQ(WEXITSTATUS(std::system((game + " --headless --seconds 1e300 2> /dev/null").c_str())), 2);
    EXPECT_EQ(std::system((game + " --help > /dev/null").c_str()), 0);
}

TEST(CommandLine, ExportAndEagerAssets) {
    // The flag needs a folder after it; alone, it must be named in the error.
    EXPECT_EQ(Parse({"--export-assets", "/tmp/art"}).options.exportAssetsDir, "/tmp/art");
    EXPECT_NE(Parse({"--export-assets"}).error.find("--export-assets"), std::string::npos);
    EXPECT_TRUE(Parse({"--eager-assets"}).options.eagerAssets);
    EXPECT_FALSE(Parse({}).options.eagerAssets);
}
