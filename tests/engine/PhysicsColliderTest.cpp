// Collider geometry seen without casting anything: world bounds and the body a collider
// belongs to.
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace {

// The world bounds are worked out from size and placement. The box of size {1, 2, 3} under scale
// {1, 2, 3} is 1 x 4 x 9 before any offset in a plain product, but MakeCollider gives it size 2,
// so its half sizes are 1, 2 and 3 and around {1, 2, 3} it spans {0, 0, 0} to {2, 4, 6}. A sphere
// takes its largest scale on every axis: 0.5 * 3 = 1.5.
TEST(PhysicsCollider, BoundsCoverTheShapeAsPlaced) {
    // The square root of 2: a half size of 1 turned 45 degrees reaches cos 45 + sin 45 along x and
    // z.
    const float r2 = 1.41421356f;
    struct Case {
        const char* what;
        TestShape shape;
        glm::vec3 position, euler, scale;
        glm::vec3 min, max;
    };
    const glm::vec3 o{0.0f}, one{1.0f};
    // clang-format off
    const Case cases[] = {
        {"box",                      TestShape::Box,      {1, 2, 3}, o, {1, 2, 3}, {0, 0, 0}, {2, 4, 6}},
        {"box turned 45 about y",    TestShape::Box,      o, {0, 45, 0}, one, {-r2, -1, -r2}, {r2, 1, r2}},
        {"sphere, uneven scale",     TestShape::Sphere,   o, o, {1, 3, 1}, glm::vec3(-1.5f), glm::vec3(1.5f)},
        {"capsule along z",          TestShape::CapsuleZ, o, o, one, {-0.5f, -0.5f, -2}, {0.5f, 0.5f, 2}},
        {"capsule turned onto x",    TestShape::CapsuleY, o, {0, 0, 90}, one, {-1.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}},
        {"square mirrored, moved",   TestShape::Square,   {5, 0, 0}, o, {-2, 1, 3}, {3, 0, -3}, {7, 0, 3}},
        {"ramp turned upside down",  TestShape::Ramp,     o, {180, 0, 0}, one, {-1, -1, -1}, {1, 1, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PhysicsTestWorld t;
        eng::Collider& collider = MakeCollider(t, c.shape);
        // The collider exists before it is placed and no step runs before the bounds are read, so
        // they have to follow the transform directly.
        collider.transform().SetPosition(c.position);
        collider.transform().SetEulerAngles(c.euler);
        collider.transform().SetLocalScale(c.scale);
        const eng::Bounds b = collider.bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.min[i], c.min[i], 1e-4f) << c.what << " axis " << i;
            EXPECT_NEAR(b.max[i], c.max[i], 1e-4f) << c.what << " axis " << i;
        }
    }
}

TEST(PhysicsCollider, BoundsFollowTheCenterThroughScale) {
    PhysicsTestWorld t;
    auto& box = t.Box("b", {5, 0, 0});
    // The centre is in local space, so the scale of 2 doubles it: 5 + 2 * 0.5 = 6, with a half
    // size of 1, gives 5 to 7.
    box.SetCenter({0.5f, 0, 0});
    box.transform().SetLocalScale({2, 1, 1});
    const eng::Bounds b = box.bounds();
    EXPECT_NEAR(b.min.x, 5.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 7.0f, 1e-5f);
}

TEST(PhysicsCollider, BelongsToTheNearestEnabledBodyAbove) {
    PhysicsTestWorld t;
    auto& top = t.At("top", {0, 0, 0});
    auto& topBody = top.AddComponent<eng::Rigidbody>();
    auto& middle = t.At("middle", {0, 0, 0}, &top.transform());
    auto& middleBody = middle.AddComponent<eng::Rigidbody>();
    auto& leaf = t.At("leaf", {0, 0, 0}, &middle.transform()).AddComponent<eng::BoxCollider>();
    auto& own = top.AddComponent<eng::SphereCollider>();
    auto& loose = t.Box("loose", {5, 0, 0});

    EXPECT_EQ(leaf.attachedRigidbody(), &middleBody);
    EXPECT_EQ(own.attachedRigidbody(), &topBody);
    EXPECT_EQ(loose.attachedRigidbody(), nullptr);
    // With the nearer body disabled the search goes on up to the top object, again without a step
    // between.
    middleBody.SetEnabled(false);
    EXPECT_EQ(leaf.attachedRigidbody(), &topBody);
}

}  // namespace
