// The barbecue grill: brushed clean from what the screen shows, the brush rides on the bars
// above the finger with its loop following the stroke, and a bar comes clean in the same time
// at any frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "PaintChoreTestWorld.h"
#include "content/chores/GrillAndBulbChores.h"
#include "game/chores/grill/BbqStoveManager.h"
#include "game/sound/StrokeVolume.h"

namespace {

struct Grill {
    PaintChoreTestWorld w;
    BbqStoveManager& grill = w.Place<BbqStoveManager>(content::BuildGrillChore, {4, 0, -9});

    Grill() {
        grill.StartGame();
        w.t.Frame();
    }
    float lift() const { return BbqStoveManager::kRayLift * w.cam->screenSize().y; }
    // The top of the bar nearest the grate's middle, `x` along it, in the world.
    glm::vec3 BarTop(float x) const {
        const eng::Mesh& mesh = *grill.carMesh;
        glm::vec3 best(0.0f, -std::numeric_limits<float>::max(), 0.0f);
        for (const glm::vec3& p : mesh.positions)
            if (std::abs(p.x - x) < 0.03f && std::abs(p.z) < 0.04f && p.y > best.y) best = p;
        return grill.car->transform().TransformPoint(best);
    }
    glm::vec2 FingerFor(glm::vec3 world) const { return glm::vec2(w.cam->WorldToScreenPoint(world)) - glm::vec2(0, lift()); }
    int White() const {
        return static_cast<int>(std::count(grill.carMesh->colors.begin(), grill.carMesh->colors.end(), glm::vec4(1)));
    }
};

TEST(GrillChore, BrushingWhatTheScreenShowsCleansTheGrateAndEndingLeavesItSooty) {
    Grill g;
    ASSERT_GT(g.grill.carMesh->vertexCount(), 5000) << "dense enough for progress to move by small steps";
    EXPECT_EQ(g.grill.vertCount(), g.grill.carMesh->vertexCount() - 100);
    EXPECT_TRUE(g.grill.InputActive);
    float last = 0.0f;
    for (int round = 0; round < 8 && g.w.reported < 1.0f; ++round) {
        g.w.RubWhatTheScreenShows(*g.grill.car, round, g.lift());
        EXPECT_GE(g.w.reported, last) << "progress only grows";
        last = g.w.reported;
    }
    EXPECT_EQ(g.w.reported, 1.0f);

    g.grill.CleanAll();
    EXPECT_EQ(g.White(), g.grill.carMesh->vertexCount());
    g.grill.EndGame();
    EXPECT_FALSE(g.grill.sceneObject().activeSelf());
    EXPECT_FALSE(g.grill.InputActive);
    for (const glm::vec4& c : g.grill.carMesh->colors) ASSERT_EQ(c, glm::vec4(0, 0, 0, 1));
}

// The ray starts 7 % of the screen above the finger; the brush sits 0.1 off the bar along
// the facet's normal; the brushing loop is quiet for a brush held still, loud for a quick stroke, and
// fades when the finger lifts, as the brush volume drifts home.
TEST(GrillChore, TheBrushRidesOnTheBarAboveTheFingerAndItsLoopFollowsTheStroke) {
    Grill g;
    const glm::vec3 left = g.BarTop(-0.3f), right = g.BarTop(0.3f);
    eng::Input& in = g.w.t.world.input;
    in.InjectPointerDown(g.FingerFor(left));
    g.w.t.Seconds(1.0f);
    EXPECT_LT(glm::distance(g.grill.detect->transform().position(), left), 0.01f);
    const eng::Transform& tool = g.grill.brush->transform();
    EXPECT_LT(glm::distance(tool.position() - BbqStoveManager::kToolLift * tool.up(), left), 0.01f);
    EXPECT_GT(tool.up().y, 0.9f) << "upright on the bar's top facet";
    EXPECT_EQ(g.w.loop().clip().get(), g.w.LoopClip(BbqStoveManager::kBrushClip));
    const float still = g.w.loop().volume();
    EXPECT_NEAR(still, kStillStrokeShare * BbqStoveManager::kBrushVolume, 0.02f);
    EXPECT_GT(g.w.reported, 0.0f);
    for (int frame = 1; frame <= 40; ++frame) {
        const float t = 0.5f - 0.5f * std::cos(static_cast<float>(frame) * 0.3f);
        in.InjectPointerMove(g.FingerFor(left + (right - left) * t));
        g.w.t.Frame();
    }
    EXPECT_GT(g.w.loop().volume(), 2.0f * still);

    in.InjectPointerUp(g.FingerFor(right));
    g.w.t.Seconds(1.0f);
    EXPECT_LT(g.w.loop().volume(), 0.1f);
    EXPECT_LT(glm::distance(g.grill.detect->transform().position(), g.grill.defPos), 0.01f);
}

// Sixty passes a second of contact: a tenth of a second under a still brush takes a bar's
// top to 180 of 255 grey levels whether the frames come 30 or 120 a second.
TEST(GrillChore, ABarComesCleanInTheSameTimeAt30And120FramesASecond) {
    struct Result {
        float red;
        int white;
    };
    const auto brush = [](float fps) {
        Grill g;
        g.grill.Smooth = 1.0e4f;  // the brush volume is on the bar from the first frame
        const glm::vec3 top = g.BarTop(0.0f);
        g.w.t.world.input.InjectPointerDown(g.FingerFor(top));
        g.w.t.world.StepFrames(static_cast<int>(0.1f * fps + 0.5f), 1.0f / fps);
        const eng::Mesh& mesh = *g.grill.carMesh;
        size_t nearest = 0;
        for (size_t v = 0; v < mesh.positions.size(); ++v)
            if (glm::distance(g.grill.car->transform().TransformPoint(mesh.positions[v]), top) <
                glm::distance(g.grill.car->transform().TransformPoint(mesh.positions[nearest]), top))
                nearest = v;
        return Result{mesh.colors[nearest].r, g.White()};
    };
    const Result slow = brush(30.0f), fast = brush(120.0f);
    EXPECT_FLOAT_EQ(slow.red, 180.0f / 255.0f);
    EXPECT_FLOAT_EQ(fast.red, slow.red);
    EXPECT_EQ(fast.white, slow.white);
}

}  // namespace
