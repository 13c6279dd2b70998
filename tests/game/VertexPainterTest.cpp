// VertexPainter against the full scan it replaces: random strokes over moved, turned and
// scaled models give the same colours, counts, progress and sound, spray and haptic
// decisions for every step and threshold the chores use; plus the cases that depend on
// mesh order and on colour edits made behind the painter's back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bench/FullScanPaint.h"
#include "engine/support/AllocationCount.h"
#include "engine/render/Primitives.h"
#include "game/chores/paint/VertexPainter.h"

namespace {

using Last = PaintPass::Last;

struct Chore {
    const char* name;
    DirtRule rule;
};
const std::vector<Chore> kChores = {
    {"ear", DirtRules::Ear},
    {"roof", DirtRules::Roof},
    {"teeth", DirtRules::Teeth},
    {"car", DirtRules::Car},
    // The settings other chores paint with: lower and higher ceilings, the tick felt before
    // the step, a stroke straight to clean with its strict threshold, rounding up near 1.
    {"ceiling 100, tick before", {.step = 20, .ceiling = 100, .spareVertices = 240, .tick = DirtRule::Tick::BeforeStep}},
    {"ceiling 200, rounded above 0.99",
     {.step = 100, .ceiling = 200, .spareVertices = 30, .fullAbove = 0.99f, .tick = DirtRule::Tick::BeforeStep}},
    {"straight to clean",
     {.stroke = DirtRule::Stroke::StraightToClean, .cleanAbove = 0.999f, .fullAbove = 0.999f,
      .tick = DirtRule::Tick::BeforeStep}},
};

// Every other vertex, or a random scatter: the vertices a finger can reach.
std::vector<uint8_t> RandomReach(std::mt19937& rng, size_t vertices) {
    std::vector<uint8_t> reach(vertices);
    const bool scatter = rng() % 2 == 0;
    for (size_t i = 0; i < vertices; ++i) reach[i] = scatter ? static_cast<uint8_t>(rng() % 3 != 0) : static_cast<uint8_t>(i % 2);
    return reach;
}

eng::MeshPtr Copy(const eng::Mesh& mesh) { return std::make_shared<eng::Mesh>(mesh); }

void Repaint(eng::Mesh& mesh, float red) {
    for (glm::vec4& c : mesh.colors) c = {red, red, red, 1.0f};
    mesh.ColorsChanged();
}

glm::mat4 RandomModel(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::uniform_real_distribution<float> scale(0.3f, 3.0f);
    const glm::quat turn = glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng)) + glm::quat(1e-3f, 0, 0, 0));
    glm::vec3 s(scale(rng), scale(rng), scale(rng));
    if (rng() % 8 == 0) s.y = -s.y;                 // mirrored
    if (rng() % 16 == 0) s = glm::vec3(0.0f);       // squashed to a point
    return glm::translate(glm::mat4(1.0f), glm::vec3(u(rng), u(rng), u(rng)) * 5.0f) * glm::mat4_cast(turn) *
           glm::scale(glm::mat4(1.0f), s);
}

eng::Bounds RandomBrush(std::mt19937& rng, const eng::Mesh& mesh, const glm::mat4& model) {
    std::uniform_int_distribution<size_t> pick(0, mesh.positions.size() - 1);
    std::uniform_real_distribution<float> half(0.01f, 1.0f);
    const glm::vec3 centre = VertexToWorld(model, mesh.positions[pick(rng)]);
    const glm::vec3 h(half(rng), half(rng), half(rng));
    eng::Bounds box{centre - h, centre + h};
    if (rng() % 3 == 0) {
        // Put a face exactly through a vertex so the boundary counts as inside.
        const glm::vec3 onFace = VertexToWorld(model, mesh.positions[pick(rng)]);
        const int axis = static_cast<int>(rng() % 3);
        if (onFace[axis] > box.min[axis]) box.max[axis] = onFace[axis];
        else box.min[axis] = onFace[axis];
    }
    return box;
}

eng::MeshPtr DirtyModel(std::mt19937& rng, eng::MeshPtr mesh) {
    // Black, white, grey levels and the odd colour that was never painted by a brush.
    for (glm::vec4& c : mesh->colors) {
        const unsigned kind = rng() % 4;
        const float red = kind == 0 ? 0.0f
                          : kind == 1 ? 1.0f
                          : kind == 2 ? static_cast<float>(rng() % 256) / 255.0f
                                      : std::uniform_real_distribution<float>(-0.1f, 1.1f)(rng);
        c = {red, 0.3f, 0.7f, 0.5f};
    }
    mesh->ColorsChanged();
    return mesh;
}

TEST(VertexPainter, MatchesTheFullScanOnRandomStrokes) {
    const std::vector<eng::MeshPtr> shapes = {eng::Primitives::IcoSphere(1.0f, 3), eng::Primitives::Plane({3.0f, 2.0f}, 24, 16),
                                              eng::Primitives::Box({1.0f, 2.0f, 0.5f}, 5)};
    for (const Chore& chore : kChores) {
        std::mt19937 rng(1234);
        for (const eng::MeshPtr& shape : shapes)
        for (const bool someOutOfReach : {false, true}) {
            SCOPED_TRACE(testing::Message() << chore.name << " on " << shape->vertexCount() << " vertices"
                                            << (someOutOfReach ? ", some out of reach" : ""));
            const eng::MeshPtr start = DirtyModel(rng, Copy(*shape));
            const eng::MeshPtr plainMesh = Copy(*start);
            const eng::MeshPtr ourMesh = Copy(*start);
            const std::vector<uint8_t> reach = someOutOfReach ? RandomReach(rng, start->positions.size()) : std::vector<uint8_t>();
            FullScanPainter plain(plainMesh, chore.rule, reach);
            VertexPainter ours(ourMesh, chore.rule);
            if (someOutOfReach) ours.SetReach(reach);
            ASSERT_EQ(ours.vertCount(), plain.vertCount());
            for (int stroke = 0; stroke < 60; ++stroke) {
                SCOPED_TRACE(stroke);
                const glm::mat4 model = RandomModel(rng);
                const eng::Bounds brush = RandomBrush(rng, *start, model);
                // A stroke holds the brush still for a few frames, so vertices go all the way to white.
                const int frames = 1 + static_cast<int>(rng() % 8);
                for (int frame = 0; frame < frames; ++frame) {
                    const uint64_t versionBefore = ourMesh->colorVersion();
                    const PaintPass expected = plain.PaintVerts(model, brush);
                    const PaintPass got = ours.PaintVerts(model, brush);
                    ASSERT_EQ(got.changed, expected.changed);
                    ASSERT_EQ(got.hapticTick, expected.hapticTick);
                    ASSERT_EQ(got.lastInside, expected.lastInside);
                    ASSERT_EQ(ourMesh->colorVersion() != versionBefore, expected.changed);
                    ASSERT_EQ(ourMesh->colors, plainMesh->colors);
                    ASSERT_EQ(ours.cleanCount(), plain.cleanCount());
                    ASSERT_EQ(ours.CheckProgress(), plain.CheckProgress());
                }
                if (stroke % 20 == 19) {
                    // The model is put away dirty and comes back for another go.
                    Repaint(*plainMesh, 0.0f);
                    Repaint(*ourMesh, 0.0f);
                }
            }
        }
    }
}

TEST(VertexPainter, TheLastVertexInsideInMeshOrderDecidesTheScrapingSound) {
    // A row of vertices numbered against the direction the grid is walked, so the last
    // vertex in mesh order is the first one the grid finds.
    struct Case {
        const char* name;
        float othersRed;
        float lastRed;
        Last last;
        bool hapticTick;
    };
    const std::vector<Case> cases = {
        {"last one dirty", 1.0f, 0.0f, Last::Rubbed, true},
        {"last one clean", 0.0f, 1.0f, Last::AlreadyClean, true},
        {"all clean", 1.0f, 1.0f, Last::AlreadyClean, false},
        {"rubbed clean in one go", 1.0f, 0.95f, Last::Rubbed, false},
    };
    constexpr int kRow = 64;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = std::make_shared<eng::Mesh>();
        for (int i = 0; i < kRow; ++i) {
            const float red = i == kRow - 1 ? c.lastRed : c.othersRed;
            mesh->positions.push_back({static_cast<float>(kRow - 1 - i), 0.0f, 0.0f});
            mesh->colors.push_back({red, red, red, 1.0f});
        }
        VertexPainter painter(mesh, DirtRules::Roof);
        const PaintPass pass = painter.PaintVerts(glm::mat4(1.0f), {glm::vec3(-1.0f), glm::vec3(kRow)});
        EXPECT_EQ(pass.lastInside, c.last);
        EXPECT_EQ(pass.hapticTick, c.hapticTick);
    }
}

TEST(VertexPainter, LeavesTheColourStreamAloneWhenNothingChanges) {
    const eng::MeshPtr mesh = eng::Primitives::Plane({2.0f, 2.0f}, 10, 10);  // made white
    VertexPainter painter(mesh, DirtRules::Ear);
    const uint64_t version = mesh->colorVersion();
    struct Case {
        const char* name;
        eng::Bounds brush;
        Last last;
    };
    const std::vector<Case> cases = {
        {"over clean vertices", {glm::vec3(-0.5f), glm::vec3(0.5f)}, Last::AlreadyClean},
        {"beside the model", {glm::vec3(3.0f), glm::vec3(4.0f)}, Last::NoneInside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaintPass pass = painter.PaintVerts(glm::mat4(1.0f), c.brush);
        EXPECT_EQ(pass, (PaintPass{false, false, c.last}));
        EXPECT_EQ(mesh->colorVersion(), version);
    }
}

TEST(VertexPainter, RubsAFrameWithoutAllocating) {
    const eng::MeshPtr mesh = eng::Primitives::IcoSphere(1.0f, 3);
    Repaint(*mesh, 0.0f);
    VertexPainter painter(mesh, DirtRules::Teeth);
    const glm::mat4 model = glm::rotate(glm::mat4(1.0f), 0.7f, glm::vec3(1.0f, 0.0f, 0.0f));
    test::AllocationCount allocations;
    for (int frame = 0; frame < 20; ++frame) {
        painter.PaintVerts(model, {glm::vec3(-0.5f), glm::vec3(0.5f, 1.5f, 0.5f)});
        painter.CheckProgress();
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(painter.cleanCount(), 0);
}

TEST(VertexPainter, RecountsAfterTheMeshIsRepaintedElsewhere) {
    const eng::MeshPtr mesh = eng::Primitives::Plane({2.0f, 2.0f}, 10, 10);
    VertexPainter painter(mesh, DirtRules::Ear);
    EXPECT_EQ(painter.cleanCount(), mesh->vertexCount());
    Repaint(*mesh, 0.0f);
    EXPECT_EQ(painter.cleanCount(), 0);
    EXPECT_EQ(painter.CheckProgress(), 0.0f);
    Repaint(*mesh, 1.0f);
    EXPECT_EQ(painter.CheckProgress(), 1.0f);
}

TEST(VertexPainter, FollowsTheMeshWhenItsShapeChanges) {
    const eng::MeshPtr mesh = eng::Primitives::Plane({2.0f, 2.0f}, 10, 10);
    Repaint(*mesh, 0.0f);
    VertexPainter painter(mesh, DirtRules::Ear);
    for (glm::vec3& p : mesh->positions) p += glm::vec3(10.0f, 0.0f, 0.0f);
    mesh->GeometryChanged();
    const PaintPass pass = painter.PaintVerts(glm::mat4(1.0f), {glm::vec3(9.0f, -1.0f, -2.0f), glm::vec3(11.0f, 1.0f, 2.0f)});
    EXPECT_EQ(pass.lastInside, Last::Rubbed);
    EXPECT_EQ(mesh->colors.front().r, 40.0f / 255.0f);
}

}  // namespace

namespace {

// A vertex light enough to jump to white in this pass: felt before the step it is still
// dirty and ticks; felt after, it is clean and does not.
TEST(VertexPainter, TheTickFeelsTheRedBeforeOrAfterTheStepAsTheRuleSays) {
    struct Case {
        const char* name;
        DirtRule rule;
        float red;
        bool tick;
    };
    const DirtRule after{.step = 40};
    const DirtRule before{.step = 40, .tick = DirtRule::Tick::BeforeStep};
    const DirtRule straight{.stroke = DirtRule::Stroke::StraightToClean, .tick = DirtRule::Tick::BeforeStep};
    const std::vector<Case> cases = {
        {"after the jump to white", after, 0.8f, false}, {"before the jump", before, 0.8f, true},
        {"after a step that stays dark", after, 0.2f, true}, {"straight to clean, felt before", straight, 0.2f, true},
        {"already clean, felt before", before, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = std::make_shared<eng::Mesh>();
        mesh->positions = {glm::vec3(0.0f)};
        mesh->colors = {{c.red, c.red, c.red, 1.0f}};
        VertexPainter painter(mesh, c.rule);
        EXPECT_EQ(painter.PaintVerts(glm::mat4(1.0f), {glm::vec3(-1.0f), glm::vec3(1.0f)}).hapticTick, c.tick);
    }
}

// Out-of-reach vertices neither hold progress back nor add to it; the flags go with the
// shape they were measured on.
TEST(VertexPainter, OnlyVerticesInReachCountTowardProgress) {
    const eng::MeshPtr mesh = eng::Primitives::Plane({2.0f, 2.0f}, 9, 9);  // 100 vertices
    Repaint(*mesh, 0.0f);
    VertexPainter painter(mesh, DirtRules::Ear);
    std::vector<uint8_t> reach(mesh->positions.size(), 0);
    for (size_t i = 0; i < reach.size(); ++i) reach[i] = mesh->positions[i].x < 0.0f;  // the left half
    const auto reachable = static_cast<int>(std::count(reach.begin(), reach.end(), uint8_t{1}));
    painter.SetReach(reach);
    EXPECT_EQ(painter.vertCount(), VertCount(DirtRules::Ear, reachable));

    // Rub the right half white: out of reach, so nothing counts.
    for (int pass = 0; pass < 8; ++pass) painter.PaintVerts(glm::mat4(1.0f), {{0.05f, -1, -2}, {2, 1, 2}});
    EXPECT_EQ(painter.cleanCount(), 0);
    EXPECT_EQ(painter.CheckProgress(), 0.0f);
    // Then the left half: that is the whole job.
    for (int pass = 0; pass < 8; ++pass) painter.PaintVerts(glm::mat4(1.0f), {{-2, -1, -2}, {-0.05f, 1, 2}});
    EXPECT_EQ(painter.cleanCount(), reachable);
    EXPECT_EQ(painter.CheckProgress(), 1.0f);

    Repaint(*mesh, 1.0f);  // cleaned elsewhere: recounted within reach
    EXPECT_EQ(painter.cleanCount(), reachable);
    mesh->positions.push_back(glm::vec3(5.0f));
    mesh->colors.push_back(glm::vec4(1.0f));
    mesh->GeometryChanged();
    EXPECT_EQ(painter.vertCount(), VertCount(DirtRules::Ear, mesh->vertexCount())) << "a new shape counts whole";
    painter.SetReach({1, 0, 1});
    EXPECT_EQ(painter.cleanCount(), mesh->vertexCount()) << "flags for another shape are not taken";
}

}  // namespace
