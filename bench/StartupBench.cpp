// StartupBench: launch to the first frame of the interactive home screen, the game as it
// ships (pictures and sounds made when first needed) beside the eager way it used to start
// (every picture drawn and every clip synthesized before the first frame). Each iteration
// launches the real game in an offscreen window with the software rasterizer on 2 threads
// and reads the figure it prints ("startup: N ms to home"), so loading libraries and
// creating the window count too. Run it under `taskset -c 0,1` for the 2-core figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The game's own figure, in milliseconds; negative when it printed none.
double LaunchToHome(bool eager) {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 '") + SCRUBBO_BIN +
                                "' --frames 12 --data-dir \"${TMPDIR:-/tmp}/scrubbo-startup-bench\"" +
                                (eager ? " --eager-assets" : "") + " 2>/dev/null";
    FILE* game = popen(command.c_str(), "r");
    if (!game) return -1.0;
    double ms = -1.0;
    char line[512];
    while (std::fgets(line, sizeof line, game))
        if (std::sscanf(line, "startup: %lf ms to home", &ms) == 1) {}
    pclose(game);
    return ms;
}

void BM_LaunchToHome(benchmark::State& state) {
    const bool eager = state.range(0) != 0;
    double total = 0.0, worst = 0.0;
    for (auto _ : state) {
        const double ms = LaunchToHome(eager);
        if (ms < 0.0) {
            state.SkipWithError("the game printed no start-up figure (no offscreen window?)");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        worst = std::max(worst, ms);
    }
    state.counters["worst_ms"] = worst;
    state.counters["mean_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaunchToHome)->ArgName("eager")->Arg(0)->Arg(1)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
