// ReachBench: finding which vertices of a chore's model a finger can reach, with the real
// gameplay HUD on screen and the teeth chore in front of the camera. The UI question alone,
// asked of every vertex's finger point, by walking the UI for each point (the plain way)
// against the press areas gathered in one walk; then the whole measure a chore makes once,
// for the teeth, the fridge, the car and the roof with the family room around them: all in
// the frame of the first stroke (FullRayReach, the plain way), against the dearest frame of
// the measure made ahead, kReachRaysPerFrame rays a frame, which is what the painter costs a
// frame before the stroke (at the stroke itself it then only walks the UI). Before timing, the two
// UI answers must agree on every point, and the measure made ahead over frames with the
// plain one on every vertex.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FullRayReach.h"
#include "content/chores/ApplianceChores.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/RoofAndCarChores.h"
#include "content/home/Room.h"
#include "content/hud/GameplayHud.h"
#include "engine/backend/EngineSystems.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CameraSetter.h"
#include "game/chores/car/CarWashSystem.h"
#include "game/chores/hygiene/TheethCleanSys.h"
#include "game/chores/paint/FingerPaintChore.h"
#include "game/chores/paint/FingerPainter.h"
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

void DropTheChore();

Stage& TheStage() {
    DropTheChore();  // rays go to the world made last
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

// A chore's model in front of the camera, the family room around it and the HUD on top.
struct ChoreStage {
    eng::World world{eng::WorldConfig{1, nullptr, nullptr}};
    eng::Camera* cam = nullptr;
    FingerPaintChore* chore = nullptr;
    glm::vec2 aimOffset{0.0f};

    ChoreStage(void (*build)(eng::SceneObject&), bool aimsAboveTheFinger) {
        eng::InstallEngineSystems(world, {false, {}});
        auto& camObj = world.scene.CreateObject("Main Camera");
        camObj.SetTag("MainCamera");
        cam = &camObj.AddComponent<eng::Camera>();
        CameraSetter::Instance()->targetCam = cam;
        home::BuildRoom(world.scene.CreateObject("Room").transform());
        BuildGameplayHud(world.scene);
        world.scene.Find("Canvas/GameplayHUD")->SetActive(true);
        world.resources.Register("Chore", build);
        chore = world.resources.Instantiate("Chore")->GetComponentInChildren<FingerPaintChore>(true);
        chore->StartGame();
        world.StepFrames(2);
        if (aimsAboveTheFinger) aimOffset = {0.0f, CarWashSystem::kRayLift * cam->screenSize().y};
    }

    // The measure as the painter makes it ahead: a frame's rays at a time, then the flags.
    std::vector<uint8_t> MeasuredAhead() {
        FingerReach reach(world, *cam, *chore->model(), aimOffset);
        while (!reach.MeasureSome(FingerPainter::kReachRaysPerFrame, [](FingerReach& r) { r.MarkFromHere(); })) {
        }
        return *reach.Take();
    }
};

std::unique_ptr<ChoreStage> g_chore;
int g_choreKind = -1;

ChoreStage& TheChore(int kind) {
    struct Kind {
        const char* name;
        void (*build)(eng::SceneObject&);
        bool aimsAboveTheFinger;
    };
    static const Kind kKinds[] = {{"teeth", content::BuildTeethChore, false},
                                  {"fridge", content::BuildFridgeChore, true},
                                  {"car", content::BuildCarChore, true},
                                  {"roof", content::BuildRoofChore, false}};
    if (!g_chore || g_choreKind != kind) {
        g_chore.reset();  // rays go to the world made last: one stage at a time
        const Kind& k = kKinds[kind];
        g_chore = std::make_unique<ChoreStage>(k.build, k.aimsAboveTheFinger);
        g_choreKind = kind;
        ChoreStage* stage = g_chore.get();
        const std::vector<uint8_t> plain = FullRayReach(stage->world, *stage->cam, *stage->chore->model(), stage->aimOffset);
        if (plain != stage->MeasuredAhead()) {
            std::fprintf(stderr, "ReachBench: %s: the measure made ahead and the plain one disagree\n", k.name);
            std::exit(1);
        }
    }
    return *g_chore;
}

void DropTheChore() {
    g_chore.reset();
    g_choreKind = -1;
}

void WholeRays(benchmark::State& state) {
    ChoreStage& s = TheChore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FullRayReach(s.world, *s.cam, *s.chore->model(), s.aimOffset));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.chore->model()->mesh->positions.size()));
}
BENCHMARK(WholeRays)->DenseRange(0, 3)->ArgName("teeth,fridge,car,roof")->Unit(benchmark::kMillisecond);

// The dearest frame of the measure made ahead, frame by frame to its end (manual time: that
// frame's). The frames' count is reported too.
void WorstFrameAhead(benchmark::State& state) {
    ChoreStage& s = TheChore(static_cast<int>(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        FingerReach reach(s.world, *s.cam, *s.chore->model(), s.aimOffset);
        double worst = 0.0;
        frames = 0;
        for (bool done = false; !done; ++frames) {
            const auto start = std::chrono::steady_clock::now();
            done = reach.MeasureSome(FingerPainter::kReachRaysPerFrame, [](FingerReach& r) { r.MarkFromHere(); });
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(*reach.Take());
        state.SetIterationTime(worst);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(WorstFrameAhead)->DenseRange(0, 3)->ArgName("teeth,fridge,car,roof")->UseManualTime()->Unit(benchmark::kMillisecond);

// What a chore pays once, at its first stroke: the UI, then a ray per vertex facing the camera.
void WholeReach(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        FingerReach reach(s.world, *s.cam, *s.teeth->model(), glm::vec2(0.0f));
        reach.MarkFromHere();
        benchmark::DoNotOptimize(*reach.Take());
    }
}
BENCHMARK(WholeReach)->Unit(benchmark::kMillisecond);

}  // namespace
