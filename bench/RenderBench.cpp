// RenderBench: what the renderer costs offscreen. Re-uploading only the colours of a
// 100,000-vertex mesh (dirt painting, every frame) against uploading the whole mesh again,
// whole frames of a simple scene at the game's 540x960 portrait size, and the worst frame of
// the sandbox when frames may queue up without end (as they did) against at most one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "Offscreen.h"
#include "content/sandbox/Sandbox.h"
#include "engine/backend/GlMeshCache.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace {

// 317 x 317 vertices: just over 100,000.
eng::MeshPtr PaintedMesh() { return eng::Primitives::Plane({1, 1}, 316, 316); }

void Upload(benchmark::State& state, bool colorsOnly) {
    Offscreen& o = Offscreen::Shared();
    if (!o.window) {
        state.SkipWithError(("no OpenGL context: " + o.why).c_str());
        return;
    }
    eng::GlRenderer& renderer = o.window->renderer();
    const eng::MeshPtr mesh = PaintedMesh();
    renderer.meshes().Sync(mesh);
    int frame = 0;
    for (auto _ : state) {
        mesh->colors[static_cast<size_t>(frame++) % mesh->colors.size()].r = 0.5f;
        if (colorsOnly) {
            mesh->ColorsChanged();
        } else {
            mesh->GeometryChanged();
        }
        benchmark::DoNotOptimize(renderer.meshes().Sync(mesh));
        renderer.Finish();
    }
    state.counters["vertices"] = static_cast<double>(mesh->vertexCount());
    state.SetItemsProcessed(state.iterations() * mesh->vertexCount());
}

void BM_UploadColoursOnly(benchmark::State& state) { Upload(state, true); }
void BM_UploadWholeMesh(benchmark::State& state) { Upload(state, false); }
BENCHMARK(BM_UploadColoursOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UploadWholeMesh)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A dense sphere lit by the sun and the room, seen by one camera; with painting on, a
// fifth of its vertex colours change every frame as a scrubbing finger would make them.
void BM_SceneFrame(benchmark::State& state) {
    Offscreen& o = Offscreen::Shared();
    if (!o.window) {
        state.SkipWithError(("no OpenGL context: " + o.why).c_str());
        return;
    }
    const bool painting = state.range(0) != 0;
    eng::World& world = o.world;
    world.scene.Reset("bench");
    eng::SceneObject& eye = world.scene.CreateObject("Camera");
    eye.transform().SetPosition({0, 0, -3});
    eye.AddComponent<eng::Camera>();
    eng::Light& sun = world.scene.CreateObject("Sun").AddComponent<eng::Light>();
    sun.transform().SetEulerAngles({40, 30, 0});
    eng::Light& room = world.scene.CreateObject("Room").AddComponent<eng::Light>();
    room.type = eng::LightType::Ambient;
    room.intensity = 0.3f;
    const eng::MeshPtr sphere = eng::Primitives::IcoSphere(1.0f, 6);
    world.scene.CreateObject("Sphere").AddComponent<eng::MeshRenderer>(sphere, eng::Material::Make({0.9f, 0.6f, 0.4f, 1}));

    eng::GlRenderer& renderer = o.window->renderer();
    int frame = 0;
    for (auto _ : state) {
        if (painting) {
            const float shade = static_cast<float>(frame % 2);
            for (size_t i = static_cast<size_t>(frame % 5); i < sphere->colors.size(); i += 5) sphere->colors[i].r = shade;
            sphere->ColorsChanged();
        }
        ++frame;
        renderer.Draw(world);
        renderer.Finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["vertices"] = static_cast<double>(sphere->vertexCount());
}
BENCHMARK(BM_SceneFrame)->ArgName("painting")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 300 frames of the sandbox (the ball, its light and its UI) drawn one after another, and
// the worst of them. Unpaced, as the renderer used to be: the driver of an offscreen surface
// queues the frames, and whichever call must wait for them (here the read-back at the end,
// in the game a texture upload) pays for them all. Paced: the renderer waits for the frame
// before the last, so each frame pays its own way. The time is the worst frame's.
void BM_SandboxWorstFrame(benchmark::State& state) {
    Offscreen& o = Offscreen::Shared();
    if (!o.window) {
        state.SkipWithError(("no OpenGL context: " + o.why).c_str());
        return;
    }
    const bool paced = state.range(0) != 0;
    eng::World& world = o.world;
    eng::GlRenderer& renderer = o.window->renderer();
    renderer.SetUiSource([list = std::make_shared<eng::UiDrawList>()](eng::World& w) {
        eng::BuildUiDrawList(w, *list);
        return static_cast<const eng::UiDrawList*>(list.get());
    });
    sandbox::Register(world.resources);
    world.LoadScene(sandbox::kSceneName);
    world.Step(1.0f / 60.0f);
    renderer.Draw(world);  // first-use costs are not what this measures
    renderer.Finish();

    using Clock = std::chrono::steady_clock;
    double worst = 0.0, total = 0.0;
    int frames = 0;
    for (auto _ : state) {
        double worstHere = 0.0, last = 0.0;
        for (int i = 0; i < 300; ++i) {
            const auto start = Clock::now();
            world.Step(1.0f / 60.0f);
            renderer.Draw(world);
            if (paced) renderer.EndFrame();
            last = std::chrono::duration<double>(Clock::now() - start).count();
            worstHere = std::max(worstHere, last);
            total += last;
            ++frames;
        }
        // Reading the picture back waits for everything still queued: the last frame's bill.
        const auto start = Clock::now();
        eng::Texture shot;
        benchmark::DoNotOptimize(renderer.ReadFrame(shot));
        const double owed = std::chrono::duration<double>(Clock::now() - start).count();
        worstHere = std::max(worstHere, last + owed);
        total += owed;
        worst = std::max(worst, worstHere);
        state.SetIterationTime(worstHere);
    }
    renderer.SetUiSource({});
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["mean_ms"] = total * 1000.0 / std::max(frames, 1);
}
BENCHMARK(BM_SandboxWorstFrame)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
