#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "PaintChoreTestWorld.h"
#include "content/chores/SprayPaintChores.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Primitives.h"
#include "game/chores/spray/SprayChores.h"
#include "game/chores/spray/addColor2.h"
#include "game/chores/spray/RotateGunBasedOnPos.h"

namespace {

struct SprayWorld {
    PaintChoreTestWorld w;
    SprayPaintSystem* chore = nullptr;
    float frameSeconds = 1.0f / 60.0f;
    glm::vec2 finger{0.0f};

    void Place(void (*build)(eng::SceneObject&)) {
        chore = &w.Place<SprayPaintSystem>(build, {6, 0, -3});
        chore->StartGame();
        Frames(1);
    }
    void Frames(int n) { w.t.world.StepFrames(n, frameSeconds); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / frameSeconds))); }
    glm::vec2 screen() const { return w.cam->screenSize(); }
    int ticks() const { return static_cast<int>(const_cast<PaintChoreTestWorld&>(w).ticks().size()); }

    // Where the nozzle points, on screen: what its ray meets, or where it passes the painted
    // object's depth when it meets nothing (the spray flies past the object's edge).
    glm::vec2 Aim() const {
        const eng::Transform& n = chore->prnt->transform();
        eng::RaycastHit hit;
        if (eng::Physics::Raycast({n.position(), n.forward()}, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit))
            return glm::vec2(w.cam->WorldToScreenPoint(hit.point));
        const glm::vec3 facing = w.cam->transform().forward();
        const float along = glm::dot(chore->meshList[0]->transform().position() - n.position(), facing) /
                            glm::dot(n.forward(), facing);
        return glm::vec2(w.cam->WorldToScreenPoint(n.position() + along * n.forward()));
    }
    glm::vec2 GunOnScreen() const { return glm::vec2(w.cam->WorldToScreenPoint(chore->gun->transform().position())); }

    void Down(glm::vec2 at) {
        finger = at;
        w.t.world.input.InjectPointerDown(at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        finger = glm::clamp(at, glm::vec2(1.0f), screen() - 1.0f);
        w.t.world.input.InjectPointerMove(finger);
        Frames(1);
    }
    void Up() {
        w.t.world.input.InjectPointerUp(finger);
        Frames(1);
    }

    // Takes the gun below its grip and, watching where the nozzle meets the set, steers that
    // point row by row over the painted objects' picture at about 420 pixels a second, until
    // the HUD hears 1 or `maxSeconds` pass. Ends over the middle of the screen.
    void SprayOver(float maxSeconds) {
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (const auto& obj : chore->meshList) {
            const auto& mesh = *obj->GetComponent<eng::MeshRenderer>()->mesh;
            for (const glm::vec3& p : mesh.positions) {
                const glm::vec2 s(w.cam->WorldToScreenPoint(obj->transform().TransformPoint(p)));
                lo = glm::min(lo, s), hi = glm::max(hi, s);
            }
        }
        Down(GunOnScreen() - glm::vec2(0, 90));
        const glm::vec2 grip = finger - GunOnScreen();
        constexpr float kSlack = 60.0f;  // pixels the finger may run ahead of a gun held at its range's end
        constexpr float kRowGap = 25.0f, kSpeed = 600.0f;
        float t = 0.0f;
        const auto steer = [&](glm::vec2 target) {
            const glm::vec2 held = GunOnScreen() + grip;
            MoveTo(glm::clamp(finger + (target - Aim()), held - kSlack, held + kSlack));
            t += frameSeconds;
        };
        // One pass row by row over the picture...
        for (float y = lo.y - kRowGap, row = 0; y <= hi.y + kRowGap && w.reported < 1.0f; y += kRowGap, ++row)
            for (float along = 0.0f; along <= hi.x - lo.x && w.reported < 1.0f; along += kSpeed * frameSeconds)
                steer({static_cast<int>(row) % 2 == 0 ? lo.x + along : hi.x - along, y});
        // ...then at each spot that still shows bare wood or a first coat, as a player would.
        while (t < maxSeconds && w.reported < 1.0f) {
            std::vector<glm::vec2> left;
            for (const auto& obj : chore->meshList) {
                const auto& mesh = *obj->GetComponent<eng::MeshRenderer>()->mesh;
                for (size_t i = 0; i < mesh.positions.size(); ++i)
                    if (chore->isdefaulrTexture ? mesh.colors[i] != glm::vec4(1) : mesh.colors[i] == addColor2::kDefault)
                        left.emplace_back(w.cam->WorldToScreenPoint(obj->transform().TransformPoint(mesh.positions[i])));
            }
            if (left.empty()) break;
            std::sort(left.begin(), left.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
            for (size_t i = 0; i < left.size() && t < maxSeconds && w.reported < 1.0f; i += 40)
                for (int f = 0; f < 6; ++f) steer(left[i]);
        }
        MoveTo(0.5f * screen());
        Up();
    }
};

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    float fps;
};

struct SprayKinds : ::testing::TestWithParam<Kind> {};

TEST_P(SprayKinds, SprayingWhatTheScreenShowsFinishesItAndTheEndLeavesNothingBehind) {
    SprayWorld s;
    s.frameSeconds = 1.0f / GetParam().fps;
    s.Place(GetParam().build);
    SprayPaintSystem& c = *s.chore;
    s.SprayOver(60.0f);
    EXPECT_EQ(s.w.reported, 1.0f);
    EXPECT_TRUE(c.isVarnishDone);
    EXPECT_FALSE(c.Spraysphere->sceneObject().activeSelf());
    s.Frames(3);
    EXPECT_FALSE(c.sprayRoutineRunning());
    if (c.isdefaulrTexture) {
        const eng::Mesh& mesh = *c.meshList[0]->GetComponent<eng::MeshRenderer>()->mesh;
        for (const glm::vec4& col : mesh.colors) ASSERT_EQ(col, glm::vec4(1));
        // Kept white every frame, but with nothing to upload once it is.
        const uint64_t version = mesh.colorVersion();
        s.Frames(5);
        EXPECT_EQ(mesh.colorVersion(), version);
    }
    for (const auto& image : c.currentColors) EXPECT_FALSE(image->sceneObject().activeSelf());

    c.EndGame();
    EXPECT_FALSE(c.sceneObject().activeSelf());
    EXPECT_FALSE(c.spray->activeInHierarchy());
    EXPECT_FALSE(c.InputActive);
}

INSTANTIATE_TEST_SUITE_P(AtThirtyAndAHundredTwentyFps, SprayKinds,
                         ::testing::Values(Kind{"Skateboard30", content::BuildSkateboardChore, 30.0f},
                                           Kind{"Skateboard120", content::BuildSkateboardChore, 120.0f},
                                           Kind{"Baseball30", content::BuildBaseballChore, 30.0f},
                                           Kind{"Baseball120", content::BuildBaseballChore, 120.0f},
                                           Kind{"Yardsign30", content::BuildYardsignChore, 30.0f},
                                           Kind{"Yardsign120", content::BuildYardsignChore, 120.0f}),
                         [](const auto& kind) { return std::string(kind.param.name); });

// A part of the set that no spray can meet (here a ball hidden behind the wall) is left out
// of what counts, so progress still reaches 1 and the HUD completes the chore.
TEST(SprayChores, VerticesNoSprayCanMeetAreNotCountedAndProgressStillReachesOne) {
    SprayWorld s;
    s.chore = &s.w.Place<SprayPaintSystem>(content::BuildSkateboardChore, {6, 0, -3});
    auto& hidden = s.w.t.Make("Hidden", &s.chore->Game->transform());
    hidden.transform().SetLocalPosition({0, 0, 3.0f});
    auto& renderer = hidden.AddComponent<eng::MeshRenderer>(eng::Primitives::Sphere(0.3f), eng::Material::Make());
    hidden.AddComponent<addColor2>();
    s.chore->meshList.emplace_back(&hidden);
    s.chore->StartGame();
    s.Frames(1);
    s.SprayOver(60.0f);
    EXPECT_EQ(s.w.reported, 1.0f);
    EXPECT_EQ(s.chore->totalVertex, static_cast<float>(s.chore->meshList[0]->GetComponent<eng::MeshRenderer>()->mesh->vertexCount()));
    EXPECT_EQ(s.chore->meshDatas[1].reachable(), 0);
    EXPECT_EQ(renderer.mesh->vertexCount(), static_cast<int>(s.chore->meshDatas[1].originalVertex.size()));
}

// The nozzle aims a little above the camera's line through it, so under the sign's lower edge
// its ray passes beneath the sign. Whatever it meets there must be in the camera's sight, or
// the ring sits hidden behind the sign where it looks to be on the edge, and a player (or the
// bot) steering it onto the edge from below never gets there.
TEST(SprayChores, WhereverTheGunIsTheYardSignsSprayLandsInSight) {
    SprayWorld s;
    s.Place(content::BuildYardsignChore);
    eng::Transform& gun = s.chore->gun->transform();
    const DragHandler& drag = *s.chore->gun;
    const auto& tilt = *drag.sceneObject().GetComponent<RotateGunBasedOnPos>();
    const glm::vec3 eye = s.w.cam->transform().position();
    int sprayed = 0;
    for (float x = drag.XclampValue.x; x <= drag.XclampValue.y; x += 0.05f)
        for (float y = drag.YclampValue.x; y <= drag.YclampValue.y; y += 0.05f) {
            const glm::vec3 at(x, y, gun.localPosition().z);
            gun.SetLocalPosition(at);
            gun.SetLocalEulerAngles(tilt.AnglesAt(at));
            const eng::Transform& n = s.chore->prnt->transform();
            eng::RaycastHit spray, seen;
            if (!eng::Physics::Raycast({n.position(), n.forward()}, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &spray))
                continue;
            ++sprayed;
            ASSERT_TRUE(eng::Physics::Raycast({eye, glm::normalize(spray.point - eye)}, eng::Physics::kMaxRayDistance,
                                              eng::Physics::kAllLayers, &seen));
            EXPECT_LT(glm::distance(seen.point, spray.point), 0.01f) << "gun at " << x << "," << y;
        }
    EXPECT_GT(sprayed, 100);
}

// The spray makes kSprayPassesPerSecond passes (one haptic tick each on a one-mesh set)
// whatever the frame rate, and asking for the routine again never starts a second one.
TEST(SprayChores, TheSprayRunsAtAFixedRateAtAnyFrameRateAndOneRoutineAtATime) {
    for (float fps : {30.0f, 60.0f, 120.0f}) {
        SprayWorld s;
        s.frameSeconds = 1.0f / fps;
        s.Place(content::BuildSkateboardChore);
        s.Down(s.GunOnScreen() - glm::vec2(0, 90));
        const int before = s.ticks();
        s.Seconds(2.0f);
        const int passes = s.ticks() - before;
        EXPECT_NEAR(passes, 2.0f * SprayPaintSystem::kSprayPassesPerSecond, 1.0f) << fps;

        for (int i = 0; i < 3; ++i) s.chore->DoVarnish();
        EXPECT_TRUE(s.chore->sprayRoutineRunning());
        const int again = s.ticks();
        s.Seconds(2.0f);
        EXPECT_NEAR(s.ticks() - again, passes, 1.0f) << fps;
    }
}

// Top fifth and left fifth: no spray starts and progress stands still; the gun still follows
// unless the finger is in the top-left corner. A release there still ends the spray.
TEST(SprayChores, ExcludedZonesStartNoSprayAndAReleaseThereStillStopsIt) {
    struct Case {
        glm::vec2 share;  // of the screen
        bool sprays, gunFollows;
    };
    const Case cases[] = {{{0.6f, 0.5f}, true, true},
                          {{0.6f, 0.85f}, false, true},
                          {{0.1f, 0.5f}, false, true},
                          {{0.1f, 0.9f}, false, false}};
    for (const Case& c : cases) {
        SprayWorld s;
        s.Place(content::BuildSkateboardChore);
        const glm::vec3 gunBefore = s.chore->gun->transform().position();
        s.Down(c.share * s.screen());
        s.MoveTo(s.finger + glm::vec2(0, -40));
        s.Frames(5);
        EXPECT_EQ(s.chore->isSprayRunning, c.sprays) << c.share.x << "," << c.share.y;
        EXPECT_EQ(s.chore->sprayParticle->isPlaying(), c.sprays) << c.share.x << "," << c.share.y;
        EXPECT_EQ(s.chore->gun->transform().position() != gunBefore, c.gunFollows) << c.share.x << "," << c.share.y;
        if (!c.sprays) {
            EXPECT_TRUE(s.w.reported <= 0.0f) << c.share.x << "," << c.share.y;
        }
    }
    SprayWorld s;
    s.Place(content::BuildSkateboardChore);
    s.Down(0.5f * s.screen());
    s.Frames(5);
    s.MoveTo({0.5f * s.screen().x, 0.9f * s.screen().y});
    EXPECT_TRUE(s.chore->isSprayRunning);  // wandering into the top keeps the spray on...
    s.Up();
    EXPECT_FALSE(s.chore->isSprayRunning);  // ...and letting go there ends it
    EXPECT_FALSE(s.chore->spray->activeSelf());
}

TEST(SprayChores, APaletteButtonPicksTheColourAndSpraysNothing) {
    SprayWorld s;
    s.Place(content::BuildYardsignChore);
    SprayPaintSystem& c = *s.chore;
    ASSERT_EQ(c.currentColors.size(), c.colors.size());
    EXPECT_EQ(c.targetColor, c.colors[0]);
    const eng::Image& third = *c.currentColors[2];
    std::array<glm::vec2, 4> corners;
    third.sceneObject().GetComponent<eng::RectTransform>()->GetScreenCorners(corners);
    const glm::vec2 at = 0.5f * (corners[0] + corners[2]);
    s.w.t.Tap(at);
    EXPECT_EQ(c.CurrentSelectedColor, 2);
    EXPECT_EQ(c.targetColor, c.colors[2]);
    EXPECT_EQ(c.Spraysphere->material()->color, c.colors[2]);
    EXPECT_FALSE(c.isSprayRunning);
    EXPECT_EQ(c.currentColors[2]->sprite.texture, c.selectedColorSprite.texture);
    EXPECT_EQ(c.currentColors[0]->sprite.texture, c.normalColorSprite.texture);
}

// The hiss is louder while the gun is moving than while it is held still.
TEST(SprayChores, TheHissFollowsTheStroke) {
    SprayWorld s;
    s.Place(content::BuildSkateboardChore);
    s.Down(s.GunOnScreen() - glm::vec2(0, 90));
    s.Seconds(0.5f);
    const float still = s.chore->asSpray->volume();
    for (int i = 0; i < 20; ++i) s.MoveTo(s.finger + glm::vec2(i % 10 < 5 ? 12 : -12, 0));
    EXPECT_GT(s.chore->asSpray->volume(), still + 0.1f);
    EXPECT_NEAR(still, SprayPaintSystem::kHissBase, 0.02f);
}

}  // namespace
