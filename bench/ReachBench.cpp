// ReachBench: finding which vertices of a chore's model a finger can reach, with the real
// gameplay HUD on screen and the teeth chore in front of the camera. The UI question alone,
// asked of every vertex's finger point, by walking the UI for each point (the plain way)
// against the press areas gathered in one walk; then the whole measure a chore makes once,
// at its first stroke. Before timing, the two UI answers must agree on every point.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/chores/HygieneChores.h"
#include "content/hud/GameplayHud.h"
#include "engine/backend/EngineSystems.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CameraSetter.h"
#include "game/chores/hygiene/TheethCleanSys.h"
#include "game/chores/paint/FingerReach.h"

namespace {

struct Stage {
    eng::World world{eng::WorldConfig{1, nullptr, nullptr}};
    eng::Camera* cam = nullptr;
    TheethCleanSys* teeth = nullptr;
    std::vector<glm::vec2> fingers;  // where a finger would aim at each vertex

    Stage() {
        eng::InstallEngineSystems(world, {false, {}});
        auto& camObj = world.scene.CreateObject("Main Camera");
        camObj.SetTag("MainCamera");
        cam = &camObj.AddComponent<eng::Camera>();
        CameraSetter::Instance()->targetCam = cam;
        BuildGameplayHud(world.scene);
        world.scene.Find("Canvas/GameplayHUD")->SetActive(true);
        world.resources.Register("Teeth", content::BuildTeethChore);
        teeth = world.resources.Instantiate("Teeth")->GetComponentInChildren<TheethCleanSys>(true);
        teeth->StartGame();
        world.StepFrames(2);
        const eng::MeshRenderer& model = *teeth->model();
        for (const glm::vec3& p : model.mesh->positions)
            fingers.push_back(glm::vec2(cam->WorldToScreenPoint(model.transform().TransformPoint(p))));
    }
};

Stage& TheStage() {
    static Stage stage;
    static const bool agreed = [] {
        eng::UiPressAreas areas;
        areas.Gather(stage.world);
        for (const glm::vec2 f : stage.fingers)
            if (areas.Contains(f) != eng::IsPointerOverUi(stage.world, f)) return false;
        return true;
    }();
    if (!agreed) {
        std::fprintf(stderr, "ReachBench: the press areas and the point-by-point walk disagree\n");
        std::exit(1);
    }
    return stage;
}

void PointByPoint(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        int covered = 0;
        for (const glm::vec2 f : s.fingers) covered += eng::IsPointerOverUi(s.world, f) ? 1 : 0;
        benchmark::DoNotOptimize(covered);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.fingers.size()));
}
BENCHMARK(PointByPoint)->Unit(benchmark::kMillisecond);

void PressAreas(benchmark::State& state) {
    Stage& s = TheStage();
    eng::UiPressAreas areas;
    for (auto _ : state) {
        areas.Gather(s.world);
        int covered = 0;
        for (const glm::vec2 f : s.fingers) covered += areas.Contains(f) ? 1 : 0;
        benchmark::DoNotOptimize(covered);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.fingers.size()));
}
BENCHMARK(PressAreas)->Unit(benchmark::kMillisecond);

// What a chore pays once, at its first stroke: the UI, then a ray per vertex facing the camera.
void WholeReach(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        FingerReach reach(s.world, *s.cam, *s.teeth->model(), glm::vec2(0.0f));
        reach.MarkFromHere();
        benchmark::DoNotOptimize(reach.Take());
    }
}
BENCHMARK(WholeReach)->Unit(benchmark::kMillisecond);

}  // namespace
