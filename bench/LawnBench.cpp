// LawnBench: the mower's physics step on lawns of about 300, 1,000 and 4,000 tufts: its deck
// cuts what it passes over, lane by lane, 0.1 units a step (5 units a second at 50 steps a
// second). A plain scan of every blade against the grass grid, in the same run; before
// timing both mow the same lanes and must cut the same blades at every step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/FullScanGrass.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/chores/lawn/GrassGen.h"

namespace {

constexpr glm::vec3 kDeckCentre{0.0f, 0.1f, 0.0f};
constexpr glm::vec3 kDeckHalf{0.33f, 0.2f, 0.33f};
constexpr float kStride = 0.1f;  // units per physics step

struct Lawn {
    eng::World world{eng::WorldConfig{1, nullptr, nullptr}};
    eng::SceneObject* bush = nullptr;
    eng::SceneObject* deck = nullptr;
    float width = 0.0f, length = 0.0f;

    Lawn(int rows, int columns) {
        eng::SceneObject& root = world.scene.CreateObject("Lawn");
        root.transform().SetPosition({2.0f, 0.0f, -1.0f});
        bush = &world.scene.CreateObject("Bush", &root.transform());
        GrassGen::PopulateGrass(*bush, {0.0f, 0.0f, 0.0f}, rows, columns);
        deck = &world.scene.CreateObject("Deck");
        width = GrassGen::kBladeSpacing * static_cast<float>(columns);
        length = GrassGen::kBladeSpacing * static_cast<float>(rows);
    }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> out;
        for (const eng::Transform* b : bush->transform().children()) out.push_back(b->localPosition());
        return out;
    }
    // The deck's place at step `step` of the mow: up the first lane, down the next...
    void PlaceDeck(int step) const {
        const int perLane = static_cast<int>(length / kStride) + 1;
        const int lane = (step / perLane) % std::max(1, static_cast<int>(width / 0.6f) + 1);
        const float along = kStride * static_cast<float>(step % perLane);
        const float z = lane % 2 == 0 ? -along : -length + along;
        deck->transform().SetPosition(bush->transform().TransformPoint({0.6f * static_cast<float>(lane), 0.0f, z}));
        deck->transform().SetEulerAngles({0.0f, lane % 2 == 0 ? 180.0f : 0.0f, 0.0f});
    }
    int Steps() const { return (static_cast<int>(length / kStride) + 1) * (static_cast<int>(width / 0.6f) + 1); }
    void Regrow() const {
        for (eng::Transform* b : bush->transform().children()) b->sceneObject().SetActive(true);
    }
};

void Hide(const Lawn& lawn, int blade) { lawn.bush->transform().GetChild(blade)->sceneObject().SetActive(false); }

bool Agree(Lawn& lawn) {
    GrassField field;
    field.Build(*lawn.bush);
    FullScanMower plain(lawn.Positions());
    for (int step = 0; step < lawn.Steps(); ++step) {
        lawn.PlaceDeck(step);
        std::vector<int> a, b;
        plain.CutUnder(lawn.bush->transform().localToWorld(), lawn.deck->transform(), kDeckCentre, kDeckHalf,
                       [&](int blade) { a.push_back(blade); });
        field.CutUnder(lawn.deck->transform(), kDeckCentre, kDeckHalf, [&](int blade) { b.push_back(blade); });
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) return false;
    }
    lawn.Regrow();
    return true;
}

void Mow(benchmark::State& state, bool grid) {
    Lawn lawn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!Agree(lawn)) {
        state.SkipWithError("the grid and the full scan cut different blades");
        return;
    }
    auto field = std::make_unique<GrassField>();
    auto plain = std::make_unique<FullScanMower>(lawn.Positions());
    field->Build(*lawn.bush);
    int step = 0, cuts = 0;
    for (auto _ : state) {
        if (step == lawn.Steps()) {  // mown: a fresh lawn, untimed
            state.PauseTiming();
            lawn.Regrow();
            field = std::make_unique<GrassField>();
            field->Build(*lawn.bush);
            plain = std::make_unique<FullScanMower>(lawn.Positions());
            step = 0;
            state.ResumeTiming();
        }
        lawn.PlaceDeck(step++);
        const auto onCut = [&](int blade) {
            ++cuts;
            if (!grid) Hide(lawn, blade);  // the field hides its own
        };
        if (grid)
            field->CutUnder(lawn.deck->transform(), kDeckCentre, kDeckHalf, onCut);
        else
            plain->CutUnder(lawn.bush->transform().localToWorld(), lawn.deck->transform(), kDeckCentre, kDeckHalf, onCut);
    }
    state.counters["blades"] = static_cast<double>(lawn.bush->transform().childCount());
    state.counters["cuts/step"] = benchmark::Counter(static_cast<double>(cuts) / static_cast<double>(state.iterations()));
}

void FullScan(benchmark::State& state) { Mow(state, false); }
void Grid(benchmark::State& state) { Mow(state, true); }

}  // namespace

// rows, columns of tufts 0.3 apart: 276 (the chore's lawn), 1,000 and 4,000.
BENCHMARK(FullScan)->Args({23, 12})->Args({40, 25})->Args({80, 50});
BENCHMARK(Grid)->Args({23, 12})->Args({40, 25})->Args({80, 50});
