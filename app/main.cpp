// scrubbo: the game's executable. Parses the command line, builds the world with its
// backends and runs it: in a window in real time, or headless on a stepped clock.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/GameData.h"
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
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

// How many frames the run is limited to, if it is.
std::optional<int64_t> FrameLimit(const AppOptions& options) {
    if (options.seconds) return static_cast<int64_t>(*options.seconds / kFrameSeconds + 0.5);
    if (options.frames) return *options.frames;
    return std::nullopt;
}

int RunHeadless(eng::World& world, const AppOptions& options) {
    // The bot runs until its sets are played; otherwise an empty world runs a while.
    const int64_t frames = FrameLimit(options).value_or(options.autoplay ? INT64_MAX : kDefaultHeadlessFrames);
    FrameStats stats;
    for (int64_t i = 0; i < frames && !world.quitRequested(); ++i) {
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
    const std::optional<int64_t> limit = FrameLimit(options);
    FrameStats stats;
    auto last = Clock::now();
    for (int64_t i = 0; (!limit || i < *limit) && !world.quitRequested(); ++i) {
        const auto now = Clock::now();
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        stats.Add(std::chrono::duration<double>(Clock::now() - now).count());
    }
    std::printf("%s\n", stats.Summary(world.time.time, world.scene.objectCount()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    MillisecondsSinceProcessStart();  // reads the process's start before anything else is done
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "scrubbo: %s\nTry 'scrubbo --help'.\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!options.exportAssetsDir.empty()) {
        if (const std::string error = content::ExportAssets(options.exportAssetsDir); !error.empty()) {
            std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
            return 1;
        }
        std::printf("assets: written to %s\n", options.exportAssetsDir.c_str());
        return 0;
    }

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? eng::DefaultDataDir() : std::filesystem::path(options.dataDir);
    eng::World world(eng::WorldConfig{options.seed, eng::OpenPrefsFile(dataDir / eng::kPrefsFileName), nullptr});
    eng::InstallDesktopPlatform(world, {dataDir, SCRUBBO_ASSETS_DIR, options.ads, std::nullopt});
    eng::SdlWindow* window = InstallEngineSystems(world, {!options.headless, {}});
    eng::CreateAdOverlay(world);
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
    if (const std::string error = LoadGameData(world, SCRUBBO_ASSETS_DIR, data); !error.empty()) {
        std::fprintf(stderr, "scrubbo: %s\n", error.c_str());
        return 1;
    }
    if (options.language) LocalizationManager::Instance()->ChangeLanguage(*options.language);
    SoundManager::ApplySoundSetting();
    HapticTouchManager::ApplyHapticSetting();
    sandbox::Register(world.resources);
    home::Register(world.resources, &data.rotation);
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

    AutoplayBot* bot = nullptr;
    if (options.autoplay) {
        auto made = std::make_unique<AutoplayBot>(options.sets, stdout);
        bot = made.get();
        world.AddSystem(std::move(made));  // last: its finger goes in after the window's events
    }
    if (!options.screenshotFile.empty()) return RunScreenshot(world, *window, options);
    const int code = window ? RunWindowed(world, options) : RunHeadless(world, options);
    startup->Print(stdout);
    if (bot && !bot->finished()) {
        std::fprintf(stderr, "scrubbo: the bot finished %d of %d chore sets\n", bot->setsDone(), options.sets);
        return 1;
    }
    return code;
}
