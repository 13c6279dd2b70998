// The stove: scrubbed clean from what the screen shows in seven passes a spot, the brush's
// handle standing off the surface under the finger, room props hit rather than scrubbed,
// the same pace at any frame rate, and a target of at least one clean vertex.
#include <gtest/gtest.h>

#include <algorithm>

#include "PaintChoreTestWorld.h"
#include "content/chores/PaintChoreParts.h"
#include "content/chores/StoveSofaChores.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/chores/roaming/MovingObject.h"
#include "game/chores/roomscrub/StoveSystem.h"
#include "game/sound/StrokeVolume.h"

namespace {

struct Stove {
    PaintChoreTestWorld w;
    StoveSystem& stove = w.Place<StoveSystem>(content::BuildStoveChore, {-3, 0, 6});

    // `build` replaces the stove template before play starts.
    explicit Stove(SurfaceTemplate build = nullptr) {
        if (build) stove.stove = build;
        stove.StartGame();
        w.t.Frame();
    }
    eng::SceneObject& mouse() const { return *stove.view->FindChild("RoamingMouse"); }
    // For a test that aims at a spot: the mouse roaming the cooktop might run under it.
    Stove& WithoutMouse() {
        mouse().SetActive(false);
        return *this;
    }
    const eng::Mesh& mesh() const { return *stove.mMesh; }
    glm::vec3 WorldOf(size_t v) const { return stove.MeshF->transform().TransformPoint(mesh().positions[v]); }
    // The vertex nearest the middle of the cooktop.
    size_t Middle() const {
        size_t best = 0;
        for (size_t v = 0; v < mesh().positions.size(); ++v)
            if (glm::length(mesh().positions[v]) < glm::length(mesh().positions[best])) best = v;
        return best;
    }
    glm::vec2 FingerOn(glm::vec3 world) const { return glm::vec2(w.cam->WorldToScreenPoint(world)); }
    int White() const { return static_cast<int>(std::count(mesh().colors.begin(), mesh().colors.end(), glm::vec4(1))); }
};

TEST(StoveChore, ScrubbingWhatTheScreenShowsCleansTheCooktopAndEndingRemovesTheCopy) {
    Stove s;
    ASSERT_GT(s.mesh().vertexCount(), 2000) << "dense enough for progress to move by small steps";
    EXPECT_EQ(s.stove.vCount, s.mesh().vertexCount() - 240);
    EXPECT_TRUE(s.stove.InputActive);
    float last = 0.0f;
    for (int round = 0; round < 8 && s.w.reported < 1.0f; ++round) {
        s.w.RubWhatTheScreenShows(*s.stove.MeshF, round);
        EXPECT_GE(s.w.reported, last) << "progress only grows";
        last = s.w.reported;
    }
    EXPECT_EQ(s.w.reported, 1.0f);

    s.stove.CleanAll();
    EXPECT_EQ(s.White(), s.mesh().vertexCount());
    s.stove.EndGame();
    s.w.t.Frame();
    EXPECT_FALSE(s.stove.InputActive);
    EXPECT_FALSE(s.stove.spawn) << "the copy goes with the chore's object";
    EXPECT_FALSE(s.stove.MeshF);
}

// A pass adds 20 grey levels up to 100 and whitens anything lighter: seven passes from black.
TEST(StoveChore, APassStepsBy20UpTo100AndWhitensPastIt) {
    const struct {
        int from;
        float to;
    } cases[] = {{0, 20.0f / 255}, {80, 100.0f / 255}, {100, 120.0f / 255}, {120, 1.0f}, {250, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(*RubDirt(static_cast<float>(c.from) / 255.0f, StoveSystem::kRule), c.to) << c.from;
    EXPECT_FALSE(RubDirt(1.0f, StoveSystem::kRule)) << "white is left alone";
    float red = 0.0f;
    int passes = 0;
    for (; red < 1.0f; ++passes) red = *RubDirt(red, StoveSystem::kRule);
    EXPECT_EQ(passes, 7);
}

// The handle's end stands 0.7 off the surface along its normal with the brush pointing into
// it; the brush volume sits on the spot; the scrubbing loop is quiet for a still brush and
// fades when the finger lifts, and the brush goes back to rest.
TEST(StoveChore, TheHandleStandsOffTheSurfaceAndTheBrushRestsWhenLifted) {
    Stove s;
    s.WithoutMouse();
    const glm::vec3 spot = s.WorldOf(s.Middle());
    eng::Input& in = s.w.t.world.input;
    in.InjectPointerDown(s.FingerOn(spot));
    s.w.t.Seconds(0.5f);
    const eng::Transform& handle = s.stove.brushHandle->transform();
    EXPECT_LT(glm::distance(handle.position(), spot + glm::vec3(0, StoveSystem::kHandleLift, 0)), 0.01f);
    EXPECT_LT(handle.forward().y, -0.99f) << "the brush points down into the cooktop";
    EXPECT_LT(glm::distance(s.stove.detect->transform().position(), spot), 0.01f);
    EXPECT_EQ(s.mesh().colors[s.Middle()], glm::vec4(1)) << "half a second of scrubbing whitens the spot";
    EXPECT_EQ(s.w.loop().clip().get(), s.w.LoopClip(StoveSystem::kScrubClip));
    EXPECT_NEAR(s.w.loop().volume(), kStillStrokeShare * StoveSystem::kScrubVolume, 0.02f);
    EXPECT_FALSE(s.w.ticks().empty()) << "a dirty spot under the brush ticks";

    in.InjectPointerUp(s.FingerOn(spot));
    s.w.t.Seconds(1.0f);
    EXPECT_LT(s.w.loop().volume(), 0.1f);
    EXPECT_LT(glm::distance(s.stove.detect->transform().position(), s.stove.defPos), 0.01f);
}

// A finger that slides off the stove keeps the brush following it in the air, as far from the
// camera as it was, painting nothing.
TEST(StoveChore, OffTheStoveTheBrushFollowsTheFingerInTheAir) {
    Stove s;
    s.WithoutMouse();
    const glm::vec2 on = s.FingerOn(s.WorldOf(s.Middle()));
    const glm::vec2 off = on - glm::vec2(0, 260);  // the oven door, which the brush goes past
    eng::Input& in = s.w.t.world.input;
    in.InjectPointerDown(on);
    s.w.t.Seconds(0.3f);
    const glm::vec3 eye = s.w.cam->transform().position();
    const float depth = glm::distance(eye, s.stove.detect->transform().position());
    const int white = s.White();
    in.InjectPointerMove(off);
    s.w.t.Seconds(0.5f);
    const glm::vec3 brush = s.stove.detect->transform().position();
    EXPECT_NEAR(glm::distance(eye, brush), depth, 0.01f);
    EXPECT_LT(glm::distance(glm::vec2(s.w.cam->WorldToScreenPoint(brush)), off), 2.0f) << "under the finger";
    EXPECT_EQ(s.White(), white);
}

// A prop tagged "Intractable" over the cooktop is touched, not scrubbed through: the brush
// follows the finger onto it and the enamel under it stays as it was. The toy mouse roaming
// the cooktop dashes off when the brush meets it.
TEST(StoveChore, APropUnderTheBrushIsNotScrubbedThroughAndTheMouseDashesOff) {
    Stove s;
    s.WithoutMouse();
    const glm::vec3 spot = s.WorldOf(s.Middle());
    auto& prop = s.w.t.scene().CreateObject("Toy");
    prop.SetTag(StoveSystem::kPropTag);
    prop.transform().SetPosition(spot + glm::vec3(0, 0.05f, 0));
    prop.AddComponent<eng::BoxCollider>().SetSize({0.3f, 0.1f, 0.3f});
    s.w.t.world.input.InjectPointerDown(s.FingerOn(spot));
    s.w.t.Seconds(0.5f);
    EXPECT_EQ(s.White(), 0);
    EXPECT_NEAR(s.stove.detect->transform().position().y, spot.y + 0.1f, 0.01f) << "on the prop's top";
    s.w.t.world.input.InjectPointerUp(s.FingerOn(spot));
    s.w.t.Frame();
    s.w.t.scene().Destroy(prop);

    s.mouse().SetActive(true);
    auto& roamer = *s.mouse().GetComponent<MovingObject>();
    ASSERT_TRUE(roamer.IsForceMoveAvailable);
    const eng::Transform& touch = s.mouse().FindChild("Model")->FindChild("Touch")->transform();
    eng::Input& in = s.w.t.world.input;
    in.InjectPointerDown(s.FingerOn(touch.position()));
    for (int frame = 0; frame < 10 && roamer.IsForceMoveAvailable; ++frame) {
        in.InjectPointerMove(s.FingerOn(touch.position()));
        s.w.t.Frame();
    }
    EXPECT_FALSE(roamer.IsForceMoveAvailable) << "hit by the brush, the mouse dashes off";
}

// Sixty passes a second of contact: a tenth of a second under a still brush takes a dirty
// spot to 120 of 255 grey levels whether the frames come 30 or 120 a second.
TEST(StoveChore, ASpotComesCleanInTheSameTimeAt30And120FramesASecond) {
    const auto scrub = [](float fps) {
        Stove s;
        s.WithoutMouse();
        s.stove.Smooth = 1.0e4f;  // the brush volume is on the spot from the first frame
        s.w.t.world.input.InjectPointerDown(s.FingerOn(s.WorldOf(s.Middle())));
        s.w.t.world.StepFrames(static_cast<int>(0.1f * fps + 0.5f), 1.0f / fps);
        return std::pair{s.mesh().colors[s.Middle()].r, s.White()};
    };
    const auto slow = scrub(30.0f), fast = scrub(120.0f);
    EXPECT_FLOAT_EQ(slow.first, 120.0f / 255.0f);
    EXPECT_EQ(fast, slow);
}

// A cooktop with fewer vertices than the 240 that may stay dirty still needs one clean
// vertex: its progress moves and reaches the end.
TEST(StoveChore, ACooktopSmallerThanItsMarginNeedsOneCleanVertex) {
    Stove s([](eng::SceneObject& copy) -> eng::MeshRenderer& {
        auto& top = copy.scene().CreateObject("Cooktop", &copy.transform());
        top.transform().SetLocalPosition({0, 0.9f, 0});
        return content::AddPaintedModel(top, eng::Primitives::Plane({1.6f, 0.9f}, 4, 4), glm::vec4(0, 0, 0, 1),
                                        glm::vec4(1));
    });
    EXPECT_EQ(s.stove.vCount, 1);
    s.w.RubWhatTheScreenShows(*s.stove.MeshF, 0);
    EXPECT_EQ(s.w.reported, 1.0f);
}

}  // namespace
