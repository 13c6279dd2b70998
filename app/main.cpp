// scrubbo: the game's executable. Parses the command line, builds the world and runs it.
#include <chrono>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "engine/core/DataDir.h"
#include "engine/core/PrefsFile.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/core/World.h"
#include "game/utility/DataManager.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

int RunHeadless(eng::World& world, const AppOptions& options) {
    int frames = options.frames.value_or(kDefaultHeadlessFrames);
    if (options.seconds) frames = static_cast<int>(*options.seconds / kFrameSeconds + 0.5);
    FrameStats stats;
    for (int i = 0; i < frames && !world.quitRequested(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(kFrameSeconds);
        stats.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%s\n", stats.Summary(world.time.time, world.scene.objectCount()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
    const std::filesystem::path dataDir = options.dataDir.empty() ? eng::DefaultDataDir() : std::filesystem::path(options.dataDir);
    eng::World world(eng::WorldConfig{options.seed, eng::OpenPrefsFile(dataDir / eng::kPrefsFileName), nullptr});
    DataManager::Use(&world.prefs());
    eng::InstallDesktopPlatform(world, {dataDir, SCRUBBO_ASSETS_DIR, options.ads, std::nullopt});
    return RunHeadless(world, options);
}
