// The character controller: stopped by walls, sliding along them, standing on the ground and
// kept off slopes that are too steep.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"

namespace {

constexpr float kSkin = 0.02f;  // the controller's default skin width

// A controller of radius 0.5 and height 2 standing on the floor (its centre 1 + skin up).
eng::CharacterController& Walker(PhysicsTestWorld& t, glm::vec3 feet = {0, 0, 0}) {
    return t.At("walker", feet + glm::vec3(0, 1 + kSkin, 0)).AddComponent<eng::CharacterController>();
}

// Walks `frames` frames by `step` plus a little gravity, as game code would.
void Walk(PhysicsTestWorld& t, eng::CharacterController& walker, glm::vec3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
        walker.Move(step + glm::vec3(0, -0.05f, 0));
        t.Frame();
    }
}

TEST(PhysicsCharacter, StopsAtAWallAndSlidesAlongIt) {
    struct Case {
        const char* what;
        glm::vec3 step;
        float z;  // where it ends up along the wall
    };
    const Case cases[] = {
        {"straight at it", {0.1f, 0, 0}, 0.0f},
        {"at a slant", {0.1f, 0, 0.1f}, 5.6f},  // loses a little to the corner at first contact
    };
    for (const Case& c : cases) {
        PhysicsTestWorld t;
        t.Floor();
        t.Box("wall", {3, 2, 0}, {1, 4, 40});  // its face at x = 2.5
        auto& walker = Walker(t);
        Walk(t, walker, c.step, 60);
        const glm::vec3 at = walker.transform().position();
        EXPECT_NEAR(at.x, 2.5f - 0.5f - kSkin, 0.005f) << c.what;
        EXPECT_NEAR(at.y, 1.0f + kSkin, 0.005f) << c.what;
        EXPECT_GE(at.z, c.z) << c.what;
        EXPECT_LE(at.z, c.step.z * 60 + 1e-3f) << c.what;
        EXPECT_TRUE(walker.collisionFlags() & eng::CharacterController::Sides) << c.what;
        EXPECT_TRUE(walker.isGrounded()) << c.what;
    }
}

TEST(PhysicsCharacter, FallsOntoTheGroundAndStandsThere) {
    PhysicsTestWorld t;
    t.Floor();
    auto& walker = Walker(t, {0, 3, 0});
    walker.Move({0, -0.1f, 0});
    EXPECT_FALSE(walker.isGrounded());
    for (int i = 0; i < 40 && !walker.isGrounded(); ++i) walker.Move({0, -0.1f, 0});
    EXPECT_TRUE(walker.isGrounded());
    EXPECT_EQ(walker.collisionFlags(), eng::CharacterController::Below);
    EXPECT_NEAR(walker.transform().position().y, 1.0f + kSkin, 0.005f);
    // Standing still, pressed down by gravity every frame: it neither sinks nor leaves.
    Walk(t, walker, {0, 0, 0}, 100);
    EXPECT_TRUE(walker.isGrounded());
    EXPECT_NEAR(walker.transform().position().y, 1.0f + kSkin, 0.005f);
}

TEST(PhysicsCharacter, ClimbsGentleSlopesOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{30, true}, Case{60, false}}) {
        PhysicsTestWorld t;
        t.Floor();
        // A ramp rising along +x from x = 1.
        auto& ramp = t.Box("ramp", {0, 0, 0}, {20, 1, 20});
        ramp.transform().SetEulerAngles({0, 0, c.degrees});
        const float rise = glm::radians(c.degrees);
        ramp.transform().SetPosition(
            {1 + 10 * glm::cos(rise) + 0.5f * glm::sin(rise), 10 * glm::sin(rise) - 0.5f * glm::cos(rise), 0});
        auto& walker = Walker(t);
        Walk(t, walker, {0.05f, 0, 0}, 80);  // 4 units: 3 of them over the ramp
        const float y = walker.transform().position().y;
        if (c.climbs)
            EXPECT_GT(y, 1.0f + 1.0f) << c.degrees;
        else
            EXPECT_LT(y, 1.0f + 0.3f) << c.degrees;
    }
}

}  // namespace
