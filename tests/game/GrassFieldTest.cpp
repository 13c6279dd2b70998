// GrassField: the grid cuts exactly the blades a scan of every blade would cut, under a deck
// moved, turned and scaled anywhere over a turned lawn, and the one batch keeps drawing
// exactly the uncut tufts: each once, none of the cut ones, nothing when all are cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "TestWorld.h"
#include "bench/FullScanGrass.h"
#include "engine/core/Scene.h"
#include "game/chores/lawn/GrassGen.h"

namespace {

constexpr int kIndicesPerTuft = GrassField::kLeaves * 6;
constexpr int kVertsPerTuft = GrassField::kLeaves * 3;

// The tufts the batch draws, from its triangle list; each must be there whole.
std::multiset<int> DrawnTufts(const GrassField& field) {
    const std::vector<uint32_t>& indices = field.batch()->mesh->indices;
    std::multiset<int> tufts;
    for (size_t run = 0; run + kIndicesPerTuft <= indices.size(); run += kIndicesPerTuft) {
        const int tuft = static_cast<int>(indices[run]) / kVertsPerTuft;
        for (size_t i = run; i < run + kIndicesPerTuft; ++i) EXPECT_EQ(static_cast<int>(indices[i]) / kVertsPerTuft, tuft);
        tufts.insert(tuft);
    }
    EXPECT_EQ(indices.size() % kIndicesPerTuft, 0u);
    return tufts;
}

}  // namespace

TEST(GrassField, TheGridCutsWhatAFullScanCutsAndTheBatchDrawsOnlyTheUncut) {
    TestWorld t;
    eng::SceneObject& lawn = t.Make("Lawn");
    lawn.transform().SetPosition({3.0f, 0.5f, -2.0f});
    lawn.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    eng::SceneObject& bush = t.Make("Bush", &lawn.transform());
    GrassGen::PopulateGrass(bush, {-1.65f, 0.0f, 3.3f});
    // A few blades off the grid and on a bump, so cells are not all alike.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-2.0f, 2.0f);
    for (int i = 0; i < 60; ++i)
        t.Make("G-extra", &bush.transform()).transform().SetLocalPosition({u(rng), 0.1f * u(rng), 2.0f * u(rng)});

    GrassField field;
    field.Build(bush);
    const int blades = field.bladeCount();
    ASSERT_EQ(blades, 276 + 60);
    std::vector<glm::vec3> positions;
    for (int b = 0; b < blades; ++b) positions.push_back(field.BladePosition(b));
    FullScanMower reference(positions);
    EXPECT_EQ(DrawnTufts(field).size(), static_cast<size_t>(blades));

    eng::SceneObject& deck = t.Make("Deck");
    const glm::vec3 centre{0.0f, 0.1f, 0.05f}, half{0.33f, 0.2f, 0.3f};
    std::uniform_real_distribution<float> yaw(-180.0f, 180.0f), scale(0.6f, 1.6f);
    int cutSoFar = 0;
    for (int step = 0; step < 300 && field.uncutCount() > 0; ++step) {
        const glm::vec3 over = lawn.transform().TransformPoint({u(rng), 0.3f * u(rng), 2.0f * u(rng)});
        deck.transform().SetPosition(over);
        deck.transform().SetEulerAngles({step % 7 == 0 ? 20.0f : 0.0f, yaw(rng), 0.0f});
        deck.transform().SetLocalScale(glm::vec3(scale(rng)));

        std::vector<int> expected, got;
        reference.CutUnder(bush.transform().localToWorld(), deck.transform(), centre, half,
                           [&](int b) { expected.push_back(b); });
        field.CutUnder(deck.transform(), centre, half, [&](int b) { got.push_back(b); });
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, expected) << "step " << step;
        cutSoFar += static_cast<int>(got.size());
        for (const int b : got) EXPECT_FALSE(field.Blade(b)->activeSelf());
    }
    EXPECT_EQ(field.uncutCount(), blades - cutSoFar);

    // The batch: the uncut tufts, each once.
    std::multiset<int> uncut;
    for (int b = 0; b < blades; ++b)
        if (!field.IsCut(b)) uncut.insert(b);
    EXPECT_EQ(DrawnTufts(field), uncut);
    EXPECT_TRUE(field.batch()->enabled());

    // A deck as big as the lawn takes the rest; the batch goes with the last tuft.
    deck.transform().SetLocalScale(glm::vec3(1.0f));
    deck.transform().SetPosition(lawn.transform().position());
    field.CutUnder(deck.transform(), glm::vec3(0.0f), glm::vec3(10.0f), [](int) {});
    EXPECT_EQ(field.uncutCount(), 0);
    EXPECT_TRUE(DrawnTufts(field).empty());
    EXPECT_FALSE(field.batch()->enabled());
    EXPECT_FALSE(field.Cut(0)) << "cut once only";
}
