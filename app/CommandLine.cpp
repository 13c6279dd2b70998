/*
 * Reads argv from left to right into an AppOptions, then checks the flags against each other once
 * all are known, so their order on the line does not matter to those checks. The first problem
 * ends the parse with its message in error, while the options keep what was read before it, so a
 * caller must look at error first. A number goes into the options only after its range check.
 * PlayArguments goes the other way and writes options as flags the parser accepts; a new option
 * that changes how a run plays needs a place in both.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/NumberText.h"
#include "game/debug/DebugBuild.h"
#include "game/localisation/Languages.h"

namespace {

// The longest runs the flags may ask for, in game seconds: a day of play, and an hour before a
// screenshot (stepping there takes a while even headless). Beyond these a value is a typo.
constexpr double kMaxRunSeconds = 24.0 * 60.0 * 60.0;
constexpr double kMaxScreenshotSeconds = 60.0 * 60.0;
constexpr double kMaxAdvertSeconds = 10.0 * 60.0;

// A number of seconds from 0 to `max`, for the flag `flag`; the problem, or empty.
std::string ReadSeconds(std::string_view flag, std::string_view text, double max, double& out) {
    // from_chars reads "inf" and "nan" as numbers, so isfinite is what keeps them out; a nan would
    // also slip past both comparisons, since it is neither below 0 nor above max. The value is
    // already in `out` when a check fails, so callers copy it on only after an empty answer.
    if (!ReadNumber(text, out) || !std::isfinite(out) || out < 0)
        return std::string(flag) + ": '" + std::string(text) + "' is not a number of seconds";
    if (out > max) return std::string(flag) + ": '" + std::string(text) + "' is more than " + std::to_string(static_cast<int>(max)) + " seconds";
    return {};
}

// "0 to 6, or en, zh, fr, de, ja, ru, es": what --language takes.
std::string LanguageChoices() {
    // An id is an index into kLanguages, so the last one is the size less one and the text follows
    // the table when a language is added.
    std::string choices = "0 to " + std::to_string(kLanguages.size() - 1) + ", or ";
    for (size_t id = 0; id < kLanguages.size(); ++id) choices.append(id ? ", " : "").append(kLanguages[id].code);
    return choices;
}

}  // namespace

std::string UsageText() {
    return "Usage: scrubbo [options]\n"
           "  --headless         run without a window (stepped clock, no sound)\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --data-dir DIR     keep saved progress in DIR instead of the user's data folder\n"
           "  --seed N           seed of the game's random numbers (default 1)\n"
           "  --sandbox          open the developer sandbox scene\n"
           "  --autoplay         the bot plays the game through the touch input, then the game exits\n"
           "  --sets N           chore sets the bot plays (default 1)\n"
           "  --screenshot FILE  write a PNG of the screen to FILE and stop (with --at)\n"
           "  --at S             game seconds after the start to take the screenshot (default 0)\n"
           "  --language L       play in language L and keep it: " + LanguageChoices() + "\n"
           "  --ad-fill F        share of advert requests that get an advert, 0 to 1 (default 1)\n"
           "  --ad-seconds S     length of a simulated advert (default 5)\n"
           "  --ad-fail MODE     none; show-error: every advert fails to show;\n"
           "                     no-reward: every advert is closed early, before its reward\n"
           "  --export-assets DIR  write every picture drawn in code (PNG) and every sound (WAV) to DIR\n"
           "  --eager-assets     draw every picture and make every sound before the game starts\n"
           "                     (they are otherwise made when first needed; for comparing start-up)\n"
           "  --chore K[,K...]   Ready plays just these chore kinds (names as in the rotation file)\n"
           "  --report FILE      with --autoplay: write the run's JSON report to FILE\n"
           "  --record FILE      record the run's input and clock reads to FILE\n"
           "  --replay FILE      play a recorded run back on a fresh store (in --data-dir if given)\n"
           "  --assets DIR       read the game's assets from DIR (default: beside the executable)\n"
           "  --verbose          every log line on the console, not only warnings and errors\n"
           + std::string(kIsDebugBuild ? "  --debug-screen     open the debug screen as soon as the home screen is up\n" : "") +
           "  --help             show this text\n";
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    AppOptions& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Flags that take a value read the next argument.
        auto value = [&](std::string_view& out) {
            // False when the flag is the last argument. The next one is taken whatever it looks
            // like: in `--frames --headless` the value is "--headless", which then fails as a
            // number.
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Help is only noted and does not stop the parse, so a bad flag after it still gives
            // an error.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v)) return fail("--frames needs a number of frames");
            // Zero is allowed and is not the same as leaving the flag out, which keeps o.frames
            // empty. "12x" fails on its tail.
            if (!ReadNumber(v, n) || n < 0) return fail("--frames: '" + std::string(v) + "' is not a whole number of frames");
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return fail("--seconds needs a number of seconds");
            if (std::string problem = ReadSeconds(arg, v, kMaxRunSeconds, s); !problem.empty()) return fail(problem);
            o.seconds = s;
        } else if (arg == "--data-dir") {
            // An empty folder name is refused because an empty dataDir means the user's own data
            // folder.
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (arg == "--seed") {
            uint64_t n = 0;
            if (!value(v)) return fail("--seed needs a number");
            // The full 64-bit range is accepted; for an unsigned type from_chars takes no minus
            // sign, so "-1" fails here without a range check.
            if (!ReadNumber(v, n)) return fail("--seed: '" + std::string(v) + "' is not a whole number");
            o.seed = n;
        } else if (arg == "--sandbox") {
            o.sandbox = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--sets") {
            int n = 0;
            if (!value(v)) return fail("--sets needs a number of chore sets");
            if (!ReadNumber(v, n) || n < 1) return fail("--sets: '" + std::string(v) + "' is not a number of chore sets (1 or more)");
            o.sets = n;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshotFile = v;
        } else if (arg == "--at") {
            double s = 0;
            if (!value(v)) return fail("--at needs a number of seconds");
            if (std::string problem = ReadSeconds(arg, v, kMaxScreenshotSeconds, s); !problem.empty()) return fail(problem);
            o.screenshotAt = s;
        } else if (arg == "--language") {
            int id = -1;
            if (!value(v)) return fail("--language needs a language");
            // A code is tried before a number. The reset to -1 matters for text such as "3x":
            // ReadNumber has put 3 in id by the time it refuses the tail, and the 3 would pass the
            // range check below.
            if (const std::optional<int> byCode = LanguageIdFromCode(v)) id = *byCode;
            else if (!ReadNumber(v, id)) id = -1;
            if (id < 0 || id >= static_cast<int>(kLanguages.size()))
                return fail("--language: '" + std::string(v) + "' is not a language (" + LanguageChoices() + ")");
            o.language = id;
        } else if (arg == "--ad-fill") {
            double f = 0;
            if (!value(v)) return fail("--ad-fill needs a share from 0 to 1");
            // Written as a negated range so that "nan" fails: these comparisons are false for it.
            if (!ReadNumber(v, f) || !(f >= 0.0 && f <= 1.0)) return fail("--ad-fill: '" + std::string(v) + "' is not a share from 0 to 1");
            o.ads.fillRate = f;
        } else if (arg == "--ad-seconds") {
            double s = 0;
            if (!value(v)) return fail("--ad-seconds needs a number of seconds");
            if (std::string problem = ReadSeconds(arg, v, kMaxAdvertSeconds, s); !problem.empty()) return fail(problem);
            o.ads.advertSeconds = static_cast<float>(s);
        } else if (arg == "--ad-fail") {
            if (!value(v)) return fail("--ad-fail needs none, show-error or no-reward");
            const auto mode = eng::AdFailureFromName(v);
            if (!mode) return fail("--ad-fail: '" + std::string(v) + "' is not none, show-error or no-reward");
            o.ads.failure = *mode;
        } else if (arg == "--export-assets") {
            if (!value(v) || v.empty()) return fail("--export-assets needs a folder");
            o.exportAssetsDir = v;
        } else if (arg == "--eager-assets") {
            o.eagerAssets = true;
        } else if (arg == "--chore") {
            if (!value(v) || v.empty()) return fail("--chore needs one or more chore kinds, comma separated");
            // The loop goes on while from equals the size, so a trailing comma is caught: in "A,"
            // the second round has from 2 and comma 2, an empty kind. In "A,B" the rounds take 0
            // to 1 and 2 to 3, then from is 4 and the loop ends.
            for (size_t from = 0; from <= v.size();) {
                const size_t comma = std::min(v.find(',', from), v.size());
                if (comma == from) return fail("--chore: '" + std::string(v) + "' has an empty kind");
                // A second --chore adds to the list, and a kind given twice stays twice. The names
                // are not checked here; ChooseOuting compares them with the rotation.
                o.chores.emplace_back(v.substr(from, comma - from));
                from = comma + 1;
            }
        } else if (arg == "--report") {
            if (!value(v) || v.empty()) return fail("--report needs a file name");
            o.reportFile = v;
        } else if (arg == "--record") {
            if (!value(v) || v.empty()) return fail("--record needs a file name");
            o.recordFile = v;
        } else if (arg == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay needs a file name");
            o.replayFile = v;
        } else if (arg == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assetsDir = v;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--debug-screen" && kIsDebugBuild) {
            // In other builds the condition above is false and the flag ends as an unknown option.
            o.debugScreen = true;
        } else {
            return fail("unknown option '" + std::string(arg) + "'");
        }
    }
    if (o.screenshotFile.empty() && o.screenshotAt != 0.0) return fail("--at goes with --screenshot");
    // A screenshot ends the run, so a limit before it would be ignored without a word.
    const std::optional<double> limit = o.seconds ? o.seconds : o.frames ? std::optional<double>(*o.frames / 60.0) : std::nullopt;
    // When both limits are given, --seconds is the one compared. Frames count as 1/60 s each:
    // `--frames 300` is 5 s, so `--at 5` passes and `--at 6` is refused.
    if (!o.screenshotFile.empty() && limit && o.screenshotAt > *limit)
        return fail(std::string("--at is after the end of the run that ") + (o.seconds ? "--seconds" : "--frames") + " sets");
    if (o.autoplay && o.sandbox) return fail("--autoplay plays the game, not the sandbox");
    if (!o.reportFile.empty() && !o.autoplay) return fail("--report goes with --autoplay");
    if (!o.recordFile.empty() && !o.replayFile.empty()) return fail("--record and --replay do not go together");
    if (!o.replayFile.empty() && (o.autoplay || o.sandbox || !o.chores.empty() || !o.screenshotFile.empty()))
        return fail("--replay plays the recorded run as it was: leave out --autoplay, --sandbox, --chore and --screenshot");
    if (!o.chores.empty() && o.sandbox) return fail("--chore plays the game, not the sandbox");
    if (!o.screenshotFile.empty() && o.headless) return fail("--screenshot needs a window (leave out --headless; SDL_VIDEODRIVER=offscreen works without a display)");
    return result;
}


// The list has no program name in front, while ParseCommandLine starts at argv[1], so a caller has
// to put something before it.
std::vector<std::string> PlayArguments(const AppOptions& o) {
    // Seed and advert settings are written even at their defaults, so a recording does not hang on
    // the defaults of the program that reads it.
    std::vector<std::string> args = {"--seed", std::to_string(o.seed), "--ad-fill", NumberText(o.ads.fillRate),
                                     "--ad-seconds", NumberText(o.ads.advertSeconds), "--ad-fail",
                                     std::string(eng::AdFailureName(o.ads.failure))};
    // Written as the id, which the parser takes as well as the code; left out when no language was
    // chosen, which is different from id 0.
    if (o.language) args.insert(args.end(), {"--language", std::to_string(*o.language)});
    if (o.sandbox) args.push_back("--sandbox");
    if (o.autoplay) args.insert(args.end(), {"--autoplay", "--sets", std::to_string(o.sets)});
    if (!o.chores.empty()) {
        // Joined with the separator ParseCommandLine splits on. A parsed kind is never empty and
        // holds no comma, so "A" and "B" become "A,B" and come back as the same two in the same
        // order.
        std::string kinds;
        for (const std::string& kind : o.chores) kinds.append(kinds.empty() ? "" : ",").append(kind);
        args.insert(args.end(), {"--chore", kinds});
    }
    return args;
}
