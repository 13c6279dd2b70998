// PaintBench: one frame of rubbing (a brush pass and the progress count) on a turned and
// scaled model of 12,000 and 100,000 vertices with a brush over about 1 % of them: the
// plain full scan against the painter with its vertex grid. Before timing, both run the
// same frames on copies of the mesh and must agree on every colour, count and decision.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/FullScanPaint.h"
#include "engine/render/Primitives.h"
#include "game/chores/paint/VertexPainter.h"

namespace {

constexpr int kSpots = 50;   // places the brush visits in turn, so each frame rubs a fresh patch
constexpr int kPasses = 6;   // the ear's step takes a vertex from black to white in six
constexpr float kBrushShare = 0.01f;

struct Scene {
    eng::MeshPtr mesh;
    glm::mat4 model;
    std::vector<eng::Bounds> brushes;
};

// xSegments x zSegments quads: (x + 1)(z + 1) vertices.
Scene MakeScene(int xSegments, int zSegments) {
    Scene s;
    s.mesh = eng::Primitives::Plane({4.0f, 2.5f}, xSegments, zSegments);
    s.model = glm::translate(glm::mat4(1.0f), {1.0f, 0.5f, -2.0f}) *
              glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), glm::normalize(glm::vec3(0.2f, 1.0f, 0.1f))) *
              glm::scale(glm::mat4(1.0f), {2.0f, 1.0f, 2.0f});
    // A world cube whose side holds about 1 % of the plane's area, at spots spread over it.
    const float side = std::sqrt(4.0f * 2.5f * kBrushShare) * 2.0f;
    for (int i = 0; i < kSpots; ++i) {
        const glm::vec3 local{-1.5f + 3.0f * static_cast<float>(i % 10) / 9.0f, 0.0f,
                              -0.9f + 1.8f * static_cast<float>(i / 10) / 4.0f};
        const glm::vec3 centre = VertexToWorld(s.model, local);
        s.brushes.push_back({centre - glm::vec3(side * 0.5f), centre + glm::vec3(side * 0.5f)});
    }
    for (glm::vec4& c : s.mesh->colors) c = {0.0f, 0.0f, 0.0f, 1.0f};
    return s;
}

void Repaint(eng::Mesh& mesh) {
    for (glm::vec4& c : mesh.colors) c = {0.0f, 0.0f, 0.0f, 1.0f};
    mesh.ColorsChanged();
}

// The two painters over enough frames to clean every spot; false at the first disagreement.
bool Agree(const Scene& scene) {
    const auto plainMesh = std::make_shared<eng::Mesh>(*scene.mesh);
    const auto ourMesh = std::make_shared<eng::Mesh>(*scene.mesh);
    FullScanPainter plain(plainMesh, DirtRules::Ear);
    VertexPainter ours(ourMesh, DirtRules::Ear);
    for (int frame = 0; frame < kSpots * kPasses; ++frame) {
        const eng::Bounds& brush = scene.brushes[static_cast<size_t>(frame % kSpots)];
        if (!(plain.PaintVerts(scene.model, brush) == ours.PaintVerts(scene.model, brush))) return false;
        if (plain.CheckProgress() != ours.CheckProgress() || plainMesh->colors != ourMesh->colors) return false;
    }
    return true;
}

template <class Painter>
void Rub(benchmark::State& state) {
    const int xSegments = static_cast<int>(state.range(0));
    const int zSegments = static_cast<int>(state.range(1));
    const Scene scene = MakeScene(xSegments, zSegments);
    if (!Agree(scene)) {
        state.SkipWithError("the painter and the full scan disagree");
        return;
    }
    Painter painter(scene.mesh, DirtRules::Ear);
    int inside = 0;
    for (const glm::vec3& p : scene.mesh->positions) inside += scene.brushes[0].Contains(VertexToWorld(scene.model, p)) ? 1 : 0;

    int frame = 0;
    for (auto _ : state) {
        const PaintPass pass = painter.PaintVerts(scene.model, scene.brushes[static_cast<size_t>(frame % kSpots)]);
        benchmark::DoNotOptimize(pass);
        benchmark::DoNotOptimize(painter.CheckProgress());
        if (++frame == kSpots * kPasses) {
            // Every spot is white now: dirty the model again, off the clock.
            state.PauseTiming();
            Repaint(*scene.mesh);
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["vertices"] = static_cast<double>(scene.mesh->vertexCount());
    state.counters["inBrush"] = inside;
}

void FullScan(benchmark::State& state) { Rub<FullScanPainter>(state); }
void Grid(benchmark::State& state) { Rub<VertexPainter>(state); }

// 120 x 100 = 12,000 and 400 x 250 = 100,000 vertices.
BENCHMARK(FullScan)->Args({119, 99})->Args({399, 249})->Unit(benchmark::kMicrosecond);
BENCHMARK(Grid)->Args({119, 99})->Args({399, 249})->Unit(benchmark::kMicrosecond);

}  // namespace
