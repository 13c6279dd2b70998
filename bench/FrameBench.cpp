// One frame of a scene with 10,000 objects, each with a component that moves it a little,
// half of them nested two deep: the cost of the lifecycle walk, transforms and the loop.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Drift : eng::Component {
    float speed = 1.0f;
    void Update() override {
        eng::Transform& t = transform();
        t.SetLocalPosition(t.localPosition() + glm::vec3(speed * world().time.deltaTime, 0, 0));
    }
};

void BM_FrameStep(benchmark::State& state) {
    eng::World world;
    const int objects = static_cast<int>(state.range(0));
    eng::Transform* parent = nullptr;
    for (int i = 0; i < objects; ++i) {
        eng::SceneObject& o = world.scene.CreateObject("o", (i % 2) ? parent : nullptr);
        o.AddComponent<Drift>().speed = static_cast<float>(i % 7);
        if (i % 2 == 0) parent = &o.transform();
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(world.time.frameCount);
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_FrameStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
