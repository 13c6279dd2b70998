// SprayBench: whole frames of the skateboard's spray set offscreen at the game's 540x960:
// the wall behind the deck drawn as a box across the screen (the reference way) against the
// camera's background colour in the wall's colour, as the set has it.
#include <benchmark/benchmark.h>

#include <string>

#include "Offscreen.h"
#include "content/chores/SprayPaintChores.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/chores/spray/SprayChores.h"

namespace {

// The set shown as the chore shows it, seen from its camera spot, in the sun and room light.
SprayPaintSystem& ShowSkateboardSet(eng::World& world) {
    world.scene.Reset("bench");
    eng::SceneObject& root = world.scene.CreateObject("Set");
    content::BuildSkateboardChore(root);
    auto& chore = *root.GetComponentInChildren<SprayPaintSystem>(true);
    chore.sceneObject().SetActive(true);
    chore.Game->SetActive(true);
    eng::SceneObject& eye = world.scene.CreateObject("Camera");
    eye.transform().SetPosition(chore.camSpot->transform().position());
    eye.transform().SetRotation(chore.camSpot->transform().rotation());
    auto& cam = eye.AddComponent<eng::Camera>();
    cam.fieldOfView = chore.camFOV;
    cam.backgroundColor = chore.MyCamAndLightProperties.CameraColor;
    eng::Light& sun = world.scene.CreateObject("Sun").AddComponent<eng::Light>();
    sun.transform().SetEulerAngles(chore.MyCamAndLightProperties.dirEuler);
    eng::Light& room = world.scene.CreateObject("Room").AddComponent<eng::Light>();
    room.type = eng::LightType::Ambient;
    room.intensity = 0.3f;
    return chore;
}

void BM_SpraySetFrame(benchmark::State& state) {
    Offscreen& o = Offscreen::Shared();
    if (!o.window) {
        state.SkipWithError(("no OpenGL context: " + o.why).c_str());
        return;
    }
    SprayPaintSystem& chore = ShowSkateboardSet(o.world);
    if (state.range(0) != 0) {
        eng::SceneObject& wall = o.world.scene.CreateObject("Drawn wall", &chore.Game->transform());
        wall.transform().SetLocalPosition({0, 0, 2.0f});
        wall.AddComponent<eng::MeshRenderer>(eng::Primitives::Box({8, 8, 0.1f}), eng::Material::Make(chore.MyCamAndLightProperties.CameraColor));
    }
    eng::GlRenderer& renderer = o.window->renderer();
    renderer.Draw(o.world);  // first-use costs are not what this measures
    renderer.Finish();
    for (auto _ : state) {
        renderer.Draw(o.world);
        renderer.Finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpraySetFrame)->ArgName("drawnWall")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
