// FillBench: whole frames of the family room offscreen at the game's 540x960, as the home
// screen shows it, alone and under a screen-wide dimmed backdrop with a panel (the payout
// and experience screens). On the software rasteriser the frame's cost is filling pixels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Offscreen.h"
#include "content/home/HomeScene.h"
#include "engine/core/World.h"
#include "engine/ui/UiDrawList.h"

namespace {

// A rectangle of plain colour in window pixels, as the canvas would hand it over.
void Rect(eng::UiDrawList& list, glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    const auto start = static_cast<uint32_t>(list.indices.size());
    for (const glm::vec2 p : {min, glm::vec2{max.x, min.y}, max, glm::vec2{min.x, max.y}})
        list.vertices.push_back({p, {0, 0}, color});
    for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
    list.commands.push_back({nullptr, start, 6, false, {}});
}

void BM_HomeFrame(benchmark::State& state) {
    Offscreen& o = Offscreen::Shared();
    if (!o.window) {
        state.SkipWithError(("no OpenGL context: " + o.why).c_str());
        return;
    }
    const bool reference = state.range(0) != 0;
    const bool dimmed = state.range(1) != 0;
    eng::World& world = o.world;
    home::Register(world.resources);
    world.LoadScene(home::kSceneName);
    world.Step(1.0f / 60.0f);

    auto ui = std::make_shared<eng::UiDrawList>();
    if (dimmed) {
        const float w = static_cast<float>(world.input.screenWidth), h = static_cast<float>(world.input.screenHeight);
        Rect(*ui, {0, 0}, {w, h}, {0, 0, 0, 0.7f});
        Rect(*ui, {w * 0.08f, h * 0.19f}, {w * 0.92f, h * 0.83f}, {1.0f, 0.97f, 0.9f, 1});
    }
    eng::GlRenderer& renderer = o.window->renderer();
    renderer.SetUiSource([ui](eng::World&) { return static_cast<const eng::UiDrawList*>(ui.get()); });
    renderer.SetReferenceMode(reference);
    renderer.Draw(world);  // first-use costs are not what this measures
    renderer.Finish();
    for (auto _ : state) {
        renderer.Draw(world);
        renderer.Finish();
    }
    renderer.SetUiSource({});
    renderer.SetReferenceMode(false);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = renderer.stats().meshDraws;
}
BENCHMARK(BM_HomeFrame)->ArgNames({"reference", "dimmed"})->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
