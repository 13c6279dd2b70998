#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameRun.h"
#include "engine/core/World.h"
#include "engine/core/PrefsFile.h"
#include "game/SavedKeys.h"

namespace {

// Runs the built game and returns what it printed; `status` gets its exit status.
std::string RunGame(const std::string& arguments, int& status) {
    const GameRun run = ::RunGame(arguments);
    status = run.status;
    return run.out;
}

}  // namespace

// From a fresh data folder the bot picks a child, taps through the story and plays whole chore sets headless through the touch input and the game exits 0;
// a second launch on the same data folder carries on where the first one stopped.
TEST(Autoplay, PlaysThreeSetsThenTheNextLaunchCarriesOn) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("scrubbo-autoplay-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    int status = -1;
    const std::string first = RunGame("--headless --autoplay --sets 3 --data-dir " + data.string(), status);
    EXPECT_EQ(status, 0) << first;
    // The five rubbing chores come first, each finished by the bot.
    for (const char* line : {"chore 1 done: EAR_HYGIENE", "chore 2 done: NOSE_HYGIENE", "chore 3 done: TEETH_HYGIENE",
                             "chore 4 done: SNOW_REMOVE", "chore 5 done: CAR_WASHING"})
        EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
    EXPECT_NE(first.find("set 3 done"), std::string::npos) << first;
    // Each set is paid once, on its collection screen.
    int payments = 0;
    for (size_t at = first.find("coins +"); at != std::string::npos; at = first.find("coins +", at + 1)) ++payments;
    EXPECT_EQ(payments, 3) << first;
    {  // from the fresh folder the bot chose a child by a tap and was told the story
        eng::World world(eng::WorldConfig{1, eng::OpenPrefsFile(data / "prefs.db"), nullptr});
        EXPECT_TRUE(SavedKeys::IsIntroCharacterSelected.Get());
        EXPECT_EQ(SavedKeys::Ftue.Get(), 1);
    }

    const std::string second = RunGame("--headless --autoplay --sets 1 --data-dir " + data.string(), status);
    EXPECT_EQ(status, 0) << second;
    EXPECT_NE(second.find("chore 1 done: WINDOWS_CLEANING"), std::string::npos) << second;  // the tenth kind
    std::filesystem::remove_all(data);
}
