// scrubbo: the game's executable. Parses the command line, builds the world with its
// backends and runs it: in a window in real time, or headless on a stepped clock.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include <unistd.h>

#include "app/AssetsFolder.h"
#include "app/AutoplayBot.h"
#include "app/BotReport.h"
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/GameData.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "app/StartupClock.h"
#include "content/GeneratedAssets.h"
#include "content/home/HomeScene.h"
#include "content/loading/LoadingScene.h"
#include "content/sandbox/Sandbox.h"
#include "engine/backend/EngineSystems.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsFile.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/AdOverlay.h"
#include "game/debug/DebugBuildManager.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

// Whether a run limited by --frames or --seconds has had its share. Seconds are the world's
// own (unscaled) time, so a window's real-time frames stop at the same moment a stepped run does.
bool LimitReached(const eng::World& world, const AppOptions& options, int64_t framesRun) {
    if (options.seconds) return world.time.unscaledTime + 1e-6 >= *options.seconds;
    if (options.frames) return framesRun >= *options.frames;
    return false;
}

int RunHeadless(eng::World& world, const AppOptions& options) {
    // The bot runs until its sets are played; otherwise an empty world runs a while.
    const bool unlimited = options.autoplay || options.seconds || options.frames;
    FrameStats stats;
    for (int64_t i = 0; !LimitReached(world, options, i) && (unlimited || i < kDefaultHeadlessFrames) && !world.quitRequested(); ++i) {
        const auto start = Clock::now();
        world.Step(kFrameSeconds);
        stats.Add(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::printf("%s\n", stats.Summary(world.time.time, world.scene.objectCount()).c_str());
    return 0;
}

// Steps on the stepped clock up to the moment asked for, so a picture is the same on every
// machine, then saves what the window shows.
int RunScreenshot(eng::World& world, eng::SdlWindow& window, const AppOptions& options) {
    while (world.time.time + 1e-9 < options.screenshotAt && !world.quitRequested()) world.Step(kFrameSeconds);
    const auto shot = window.Capture(world);
    if (!shot || !shot->SavePng(options.screenshotFile)) {
        std::fprintf(stderr, "scrubbo: could not write the screenshot %s\n", options.screenshotFile.c_str());
        return 1;
    }
    std::printf("screenshot: %s (%dx%d) at %.2f s\n", options.screenshotFile.c_str(), shot->width, shot->height,
                world.time.time);
    return 0;
}

int RunWindowed(eng::World& world, const AppOptions& options) {
    FrameStats stats;
    auto last = Clock::now();
    for (int64_t i = 0; !LimitReached(world, options, i) && !world.quitRequested(); ++i) {
        const auto now = Clock::now();
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        stats.Add(std::chrono::duration<double>(Clock::now() - now).count());
    }
    std::printf("%s\n", stats.Summary(world.time.time, world.scene.objectCount()).c_str());
    return 0;
}

// Plays the recorded frames, each as long as it was, in a window or not.
int RunReplay(eng::World& world, RunReplayer& replayer, const Recording& recording) {
    FrameStats stats;
    while (world.time.frameCount < recording.frames && !world.quitRequested()) {
        const auto start = Clock::now();
        world.Step(replayer.StepSeconds(world.time.frameCount + 1));
        stats.Add(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::printf("%s\n", stats.Summary(world.time.time, world.scene.objectCount()).c_str());
    replayer.Finish();
    if (!replayer.divergence().empty()) {
        std::fprintf(stderr, "scrubbo: %s\n", replayer.divergence().c_str());
        return 2;
    }
    std::printf("replay: %lld frames as recorded%s\n", static_cast<long long>(recording.frames),
                recording.cutShort ? " (the recording was cut short there)" : "");
    return 0;
}

// A replay plays as it was recorded: the options that decide the play come from the file,
// the rest (window, data folder, log) from this command line.
std::string TakeRecordedOptions(const Recording& recording, const std::string& file, AppOptions& options) {
    std::vector<const char*> args = {"scrubbo"};
    for (const std::string& arg : recording.arguments) args.push_back(arg.c_str());
    const ParsedCommandLine recorded = ParseCommandLine(static_cast<int>(args.size()), args.data());
    if (!recorded.error.empty()) return file + ": the recorded options do not read: " + recorded.error;
    const AppOptions& r = recorded.options;
    options.seed = recording.seed;
    options.ads = r.ads;
    options.language = r.language;
    options.sandbox = r.sandbox;
    options.autoplay = r.autoplay;
    options.sets = r.sets;
    options.chores = r.chores;
    return {};
}

// A replay starts from the store the recording started from, in a folder that holds none yet.
std::string ReplayDataFolder(const AppOptions& options, std::filesystem::path& folder) {
    if (options.dataDir.empty()) {
        folder = std::filesystem::temp_directory_path() / ("scrubbo-replay-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        return {};
    }
    folder = options.dataDir;
    if (std::filesystem::exists(folder / eng::kPrefsFileName))
        return "--replay plays on a fresh store, and " + folder.string() + " already holds one";
    return {};
}

std::unique_ptr<eng::Clock> RunClock(const AppOptions& options, Recording& recording) {
    if (!options.recordFile.empty()) return std::make_unique<RecordingClock>(recording);
    if (!options.replayFile.empty()) return std::make_unique<ReplayClock>(recording);
    return nullptr;  // the system clock
}

// A recording notes how the run starts, the store included; a replay starts from the same.
void StartRecordingOrReplay(eng::World& world, const AppOptions& options, Recording& recording) {
    if (auto* clock = dynamic_cast<RecordingClock*>(&world.clock())) clock->Watch(world.time);
    if (auto* clock = dynamic_cast<ReplayClock*>(&world.clock())) clock->Watch(world.time);
    if (!options.recordFile.empty()) {
        recording.seed = options.seed;
        recording.fixedStep = world.time.fixedDeltaTime;
        recording.frameStep = kFrameSeconds;
        recording.arguments = PlayArguments(options);
        recording.store = world.prefs().Values();
    }
    if (!options.replayFile.empty()) {
        world.time.fixedDeltaTime = recording.fixedStep;
        for (const auto& [key, value] : recording.store) {
            if (const auto* i = std::get_if<int32_t>(&value)) world.prefs().SetInt(key, *i);
            if (const auto* f = std::get_if<float>(&value)) world.prefs().SetFloat(key, *f);
            if (const auto* t = std::get_if<std::string>(&value)) world.prefs().SetString(key, *t);
        }
    }
}

// The temporary data folder of a replay not given one goes when the run ends, however it ends.
struct ReplayFolder {
    std::filesystem::path path;
    ~ReplayFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

int main(int argc, char** argv) {
    MillisecondsSinceProcessStart();  // reads the process's start before anything else is done
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "scrubbo: %s\nTry 'scrubbo --help'.\n", parsed.error.c_str());
        return 2;
    }
    AppOptions options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.verbose) eng::SetConsoleLevel(eng::LogLevel::Debug);
    if (!options.exportAssetsDir.empty()) {
        if (const std::string error = content::ExportAssets(options.exportAssetsDir); !error.empty()) {
            std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
            return 1;
        }
        std::printf("assets: written to %s\n", options.exportAssetsDir.c_str());
        return 0;
    }

    // What is recorded, or played back; it outlives the world that reads and writes it.
    Recording recording;
    std::filesystem::path dataDir =
        options.dataDir.empty() ? eng::DefaultDataDir() : std::filesystem::path(options.dataDir);
    if (!options.replayFile.empty()) {
        std::string error = LoadRecording(options.replayFile, recording);
        if (error.empty()) error = TakeRecordedOptions(recording, options.replayFile, options);
        if (error.empty()) error = ReplayDataFolder(options, dataDir);
        if (!error.empty()) {
            std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
            return 2;
        }
    }

    const std::filesystem::path assets = FindAssetsFolder(options.assetsDir, eng::ExecutableFolder());
    if (const std::string error = CheckAssetsFolder(assets); !error.empty()) {
        std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
        return 1;
    }

    const ReplayFolder replayFolder{options.replayFile.empty() || !options.dataDir.empty() ? std::filesystem::path() : dataDir};
    eng::OpenLogFile(dataDir);
    eng::World world(eng::WorldConfig{options.seed, eng::OpenPrefsFile(dataDir / eng::kPrefsFileName), RunClock(options, recording)});
    StartRecordingOrReplay(world, options, recording);
    eng::InstallDesktopPlatform(world, {dataDir, assets, options.ads, std::nullopt});
    eng::SdlWindow* window = InstallEngineSystems(world, {!options.headless, {}});
    eng::CreateAdOverlay(world, [] {
        const LocalizationManager& texts = *LocalizationManager::Instance();
        return eng::AdOverlayTexts{texts.GetText("ad_title"),    texts.GetText("ad_body"),  texts.GetText("ad_reward_in"),
                                   texts.GetText("ad_closes_in"), texts.GetText("close"),    texts.GetText("ad_banner")};
    });
    // Pictures and sounds are made when first needed; once the home screen is up, a worker
    // makes the rest ahead of need.
    std::optional<content::MakeAhead> makeAhead;
    auto startupClock = std::make_unique<StartupClock>([&makeAhead, &options] {
        if (!options.eagerAssets) makeAhead.emplace();
    });
    const StartupClock* startup = startupClock.get();
    world.AddSystem(std::move(startupClock));  // after the window's: it looks at each frame once drawn
    if (!options.screenshotFile.empty() && !window) {
        std::fprintf(stderr, "scrubbo: a screenshot needs a window, and none could be opened\n");
        return 1;
    }

    GameData data;
    if (const std::string error = LoadGameData(world, assets, data); !error.empty()) {
        std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
        return 1;
    }
    if (const std::string error = ChooseOuting(options.chores, data.rotation); !error.empty()) {
        std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
        return 2;
    }
    DebugBuildManager::OpenWhenMade = options.debugScreen;
    if (options.language) LocalizationManager::Instance()->ChangeLanguage(*options.language);
    SoundManager::ApplySoundSetting();
    HapticTouchManager::ApplyHapticSetting();
    sandbox::Register(world.resources);
    home::Register(world.resources, &data.rotation, &data.views, &data.decorations);
    loading::Register(world.resources);
    if (options.eagerAssets) {  // as the game used to start: everything made before the first frame
        for (const content::GeneratedPicture& picture : content::GeneratedPictures()) picture.texture->EnsurePainted();
        for (const auto& clip : content::GeneratedClips()) (void)clip->samples();
    }
    // The game starts on the loading screen, which opens the home scene. A headless run
    // with no scene asked for steps an empty world.
    if (options.sandbox)
        world.LoadScene(sandbox::kSceneName);
    else if (window || options.autoplay)
        world.LoadScene(loading::kSceneName);

    if (!options.replayFile.empty()) {
        auto replayer = std::make_unique<RunReplayer>(recording);
        RunReplayer& replay = *replayer;
        world.AddSystem(std::move(replayer));  // last: it drops the window's events for its own
        const int code = RunReplay(world, replay, recording);
        startup->Print(stdout);
        return code;
    }

    AutoplayBot* bot = nullptr;
    if (options.autoplay) {
        auto made = std::make_unique<AutoplayBot>(options.sets, stdout);
        bot = made.get();
        world.AddSystem(std::move(made));  // last: its finger goes in after the window's events
    }
    RunRecorder* recorder = nullptr;
    if (!options.recordFile.empty()) {
        auto made = std::make_unique<RunRecorder>(recording, options.recordFile);
        if (!made->opened()) {
            std::fprintf(stderr, "scrubbo: cannot write the recording %s\n", options.recordFile.c_str());
            return 1;
        }
        recorder = made.get();
        world.AddSystem(std::move(made));
    }
    if (!options.screenshotFile.empty()) return RunScreenshot(world, *window, options);
    int code = window ? RunWindowed(world, options) : RunHeadless(world, options);
    startup->Print(stdout);

    if (recorder) {
        if (const std::string error = recorder->Finish(); !error.empty()) {
            std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
            code = 1;
        }
    }
    if (bot && !options.reportFile.empty()) {
        if (const std::string error = WriteBotReport(*bot, options.reportFile); !error.empty()) {
            std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
            code = 1;
        }
    }
    if (bot && !bot->finished()) {
        std::fprintf(stderr, "scrubbo: the bot finished %d of %d chore sets\n", bot->setsDone(), options.sets);
        return 1;
    }
    return code;
}
