// Rigid bodies: gravity, landing, forces and kinematic pushing, as seen through the transform
// and the Rigidbody's velocities.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PhysicsTestWorld.h"

namespace {

eng::Rigidbody& Ball(PhysicsTestWorld& t, glm::vec3 position) {
    auto& ball = t.At("ball", position);
    ball.AddComponent<eng::SphereCollider>();
    return ball.AddComponent<eng::Rigidbody>();
}

TEST(PhysicsBody, FallsUnderGravityAndLandsOnABox) {
    PhysicsTestWorld t;
    t.Box("table", {0, -0.5f, 0}, {4, 1, 4});  // top at y = 0
    eng::Rigidbody& ball = Ball(t, {0, 5, 0});

    t.Steps(25);  // half a second: about g t^2 / 2 = 1.23 down
    const float y = ball.transform().position().y;
    EXPECT_NEAR(5.0f - y, 1.23f, 0.08f);
    EXPECT_NEAR(ball.velocity.y, -9.81f * 0.5f, 0.1f);

    t.Steps(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);  // resting on the top
    EXPECT_NEAR(glm::length(ball.velocity), 0.0f, 0.05f);

    // Put back up by game code, it falls again from there.
    ball.transform().SetPosition({0, 3, 0});
    t.Steps(1);
    EXPECT_GT(ball.transform().position().y, 2.9f);
    t.Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsBody, ForcesChangeVelocityByTheirMode) {
    struct Case {
        eng::ForceMode mode;
        float speed;  // after one push of 4 on a body of mass 2, one fixed step of 0.02 s
    };
    const Case cases[] = {
        {eng::ForceMode::Force, 4 * 0.02f / 2},
        {eng::ForceMode::Acceleration, 4 * 0.02f},
        {eng::ForceMode::Impulse, 4.0f / 2},
        {eng::ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        PhysicsTestWorld t;
        eng::Rigidbody& body = Ball(t, {0, 0, 0});
        body.mass = 2.0f;
        body.useGravity = false;
        t.Steps(1);
        body.AddForce({4, 0, 0}, c.mode);
        t.Steps(1);
        EXPECT_NEAR(body.velocity.x, c.speed, 1e-4f) << int(c.mode);
        EXPECT_NEAR(body.transform().position().x, c.speed * 0.02f, 1e-4f) << int(c.mode);
        t.Steps(10);  // and keeps it
        EXPECT_NEAR(body.velocity.x, c.speed, 1e-4f) << int(c.mode);
    }
}

TEST(PhysicsBody, TorqueIsWeighedByTheInertia) {
    PhysicsTestWorld t;
    eng::Rigidbody& body = Ball(t, {0, 0, 0});  // radius 0.5, so I = 2/5 m r^2
    body.mass = 2.0f;
    body.useGravity = false;
    body.angularDrag = 0.0f;
    body.AddTorque({0, 1, 0}, eng::ForceMode::Impulse);
    t.Steps(1);
    EXPECT_NEAR(body.angularVelocity.y, 1.0f / (0.4f * 2.0f * 0.25f), 1e-3f);
    body.AddTorque({0, 1, 0}, eng::ForceMode::VelocityChange);
    t.Steps(1);
    EXPECT_NEAR(body.angularVelocity.y, 6.0f, 1e-3f);
}

TEST(PhysicsBody, KinematicBodiesIgnoreForcesAndPushDynamicOnes) {
    PhysicsTestWorld t;
    t.Floor();
    eng::Rigidbody& ball = Ball(t, {0, 0.5f, 0});
    auto& paddle = t.Box("paddle", {-2, 0.5f, 0});
    auto& push = paddle.sceneObject().AddComponent<eng::Rigidbody>();
    push.isKinematic = true;
    push.AddForce({100, 0, 0}, eng::ForceMode::VelocityChange);
    t.Steps(1);
    EXPECT_FLOAT_EQ(paddle.transform().position().x, -2.0f);

    for (int i = 0; i < 50; ++i) {  // 2 m/s for a second
        push.MovePosition(paddle.transform().position() + glm::vec3(0.04f, 0, 0));
        t.Steps(1);
    }
    EXPECT_NEAR(paddle.transform().position().x, 0.0f, 1e-4f);
    EXPECT_GT(ball.transform().position().x, 0.9f);  // ahead of the paddle's face
    EXPECT_GT(ball.velocity.x, 1.0f);
}

TEST(PhysicsBody, GravityChangesReachBodiesAtRest) {
    PhysicsTestWorld t;
    t.Floor();
    eng::Rigidbody& ball = Ball(t, {0, 0.5f, 0});
    t.Seconds(4);  // long enough to fall asleep
    eng::Physics::SetGravity({4, -9.81f, 0});
    EXPECT_EQ(eng::Physics::gravity(), glm::vec3(4, -9.81f, 0));
    t.Seconds(1);
    EXPECT_GT(ball.transform().position().x, 1.0f);
}

TEST(PhysicsBody, SwitchingABodyOffOrToKinematicStopsItAndBackOnItFalls) {
    PhysicsTestWorld t;
    eng::Rigidbody& ball = Ball(t, {0, 10, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        bool falls;
    };
    const std::vector<Step> steps = {
        {"dynamic", [] {}, true},
        {"switched off: its collider stays, static", [&] { ball.SetEnabled(false); }, false},
        {"switched on", [&] { ball.SetEnabled(true); }, true},
        {"kinematic", [&] { ball.isKinematic = true; }, false},
        {"dynamic again", [&] { ball.isKinematic = false; }, true},
    };
    for (const Step& s : steps) {
        s.change();
        const float before = ball.transform().position().y;
        t.Steps(10);
        EXPECT_EQ(ball.transform().position().y < before - 0.01f, s.falls) << s.what;
        EXPECT_TRUE(eng::Physics::Raycast({{0, 20, 0}, {0, -1, 0}})) << s.what;
    }
}

TEST(PhysicsBody, ChildCollidersMakeOneBody) {
    PhysicsTestWorld t;
    t.Floor();
    auto& bench = t.At("bench", {0, 3, 0});
    eng::Rigidbody& body = bench.AddComponent<eng::Rigidbody>();
    for (float x : {-1.0f, 1.0f}) t.At("leg", {x, -0.5f, 0}, &bench.transform()).AddComponent<eng::BoxCollider>();
    t.Steps(150);
    // Rests on both legs, level: the legs hang 1 below the body's origin.
    EXPECT_NEAR(bench.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(glm::length(body.angularVelocity), 0.0f, 0.05f);
    EXPECT_NEAR(bench.transform().up().y, 1.0f, 1e-3f);
}

// A body at rest is put to sleep and says so; a push wakes it; a kinematic one never sleeps.
TEST(PhysicsBody, RestingBodiesSleepUntilPushed) {
    PhysicsTestWorld t;
    t.Box("table", {0, -0.5f, 0}, {4, 1, 4});
    eng::Rigidbody& ball = Ball(t, {0, 2, 0});
    eng::Rigidbody& carried = Ball(t, {2, 2, 0});
    carried.isKinematic = true;
    t.Steps(10);
    EXPECT_FALSE(ball.IsSleeping());  // falling
    t.Steps(250);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_FALSE(carried.IsSleeping());
    ball.AddForce({0, 3, 0}, eng::ForceMode::VelocityChange);
    t.Steps(1);
    EXPECT_FALSE(ball.IsSleeping());
}

}  // namespace
