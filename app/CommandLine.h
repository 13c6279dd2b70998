// CommandLine: the options `scrubbo` understands, and their parsing. Every value is
// checked strictly: a bad number or an unknown flag is an error with a clear message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SimulatedAds.h"

struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;      // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time
    std::string dataDir;            // empty: the user's data folder
    uint64_t seed = 1;
    eng::SimulatedAdsOptions ads;   // how the simulated adverts behave
    bool sandbox = false;           // the developer scene instead of the game
    bool autoplay = false;          // the bot plays chore sets
    int sets = 1;                   // how many, with --autoplay
    std::string screenshotFile;     // write a picture of the screen here, then stop
    double screenshotAt = 0.0;      // game seconds after the start
    std::optional<int> language;    // a language id to store before the first scene
    std::string exportAssetsDir;    // write every generated picture and sound here, then stop
    bool eagerAssets = false;       // make every picture and sound before the first frame
    std::vector<std::string> chores;  // kind names: Ready plays just these, as every set
    std::string reportFile;         // with --autoplay: the run's JSON report goes here
    std::string recordFile;         // write the run's input and clock reads here
    std::string replayFile;         // play a recorded run back
    std::string assetsDir;          // empty: the assets folder beside the executable
    bool verbose = false;           // every log line on the console, not only problems
    bool debugScreen = false;       // debug builds: the debug screen opens with the home screen
};

struct ParsedCommandLine {
    AppOptions options;
    std::string error;  // empty when the command line was fine
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
// The options a recording keeps, as arguments ParseCommandLine reads back: what decides how
// the run plays (seed, adverts, language, sets, chores, autoplay, sandbox), not where it
// keeps files or how it is shown.
std::vector<std::string> PlayArguments(const AppOptions& options);
std::string UsageText();
