// Ray casts against each collider shape, placed, turned and scaled through the hierarchy.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PhysicsTestWorld.h"

namespace {

using eng::Physics::Raycast;
using eng::Physics::RaycastAll;

constexpr float kNear = 1e-3f;  // Bullet's convex ray casts are exact to a fraction of a millimetre

// Compares each axis by itself, so a failure names the case and shows which component is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

// Expected points follow from the shapes of MakeCollider. For the capsule cap, height 3 and radius
// 0.5 put the cap's centre at y = 1; a ray at y = 1.2 passes 0.2 above it and meets the surface at
// x = -sqrt(0.25 - 0.04) = -0.458258. The normal is that offset over the radius: (-0.916515, 0.4,
// 0).
TEST(PhysicsRaycast, FindsEachShapeWhereItsTransformPutsIt) {
    // One over the square root of 2, the size of each component of a unit normal that leans 45
    // degrees.
    const float r2 = 0.70710678f;
    struct Case {
        const char* what;
        TestShape shape;
        glm::vec3 position, euler, scale;
        eng::Ray ray;
        // The normal has unit length and faces back against the ray, also for meshes: the square
        // hit from below expects -y, although its triangles face +y.
        glm::vec3 point, normal;
    };
    const glm::vec3 o{0.0f}, one{1.0f}, down{0, -1, 0}, right{1, 0, 0};
    // clang-format off
    const Case cases[] = {
        {"box",                   TestShape::Box,      o, o, one, {{-5, 0.5f, 0.25f}, right}, {-1, 0.5f, 0.25f}, {-1, 0, 0}},
        {"box turned 45 about y", TestShape::Box,      o, {0, 45, 0}, one, {{-5, 0, 0.3f}, right}, {0.3f - 1.41421f, 0, 0.3f}, {-r2, 0, r2}},
        {"box mirrored",          TestShape::Box,      o, o, {-1, 0.5f, 1}, {{0.2f, 5, 0.1f}, down}, {0.2f, 0.5f, 0.1f}, {0, 1, 0}},
        {"sphere scaled, moved",  TestShape::Sphere,   {0, 0, 5}, o, glm::vec3(2), {{0.6f, 0, 0}, {0, 0, 1}}, {0.6f, 0, 4.2f}, {0.6f, 0, -0.8f}},
        {"sphere, uneven scale",  TestShape::Sphere,   o, o, {1, 2, 0.5f}, {{-5, 0, 0}, right}, {-1, 0, 0}, {-1, 0, 0}},
        {"capsule cap",           TestShape::CapsuleY, o, o, one, {{-5, 1.2f, 0}, right}, {-0.458258f, 1.2f, 0}, {-0.916515f, 0.4f, 0}},
        {"capsule along z, side", TestShape::CapsuleZ, o, o, one, {{0, 5, 1.2f}, down}, {0, 0.5f, 1.2f}, {0, 1, 0}},
        {"capsule along z, cap",  TestShape::CapsuleZ, o, o, one, {{0, 5, 1.8f}, down}, {0, 0.4f, 1.8f}, {0, 0.8f, 0.6f}},
        {"capsule turned onto x", TestShape::CapsuleY, o, {0, 0, 90}, one, {{0.8f, 5, 0}, down}, {0.8f, 0.5f, 0}, {0, 1, 0}},
        {"capsule stretched",     TestShape::CapsuleY, o, o, {1, 2, 1}, {{-5, 2.9f, 0}, right}, {-0.3f, 2.9f, 0}, {-0.6f, 0.8f, 0}},
        {"square",                TestShape::Square,   o, o, one, {{0.3f, 5, 0.2f}, down}, {0.3f, 0, 0.2f}, {0, 1, 0}},
        {"square from below",     TestShape::Square,   o, o, one, {{0.3f, -5, 0.2f}, {0, 1, 0}}, {0.3f, 0, 0.2f}, {0, -1, 0}},
        {"square turned, moved",  TestShape::Square,   {0, 0, 2}, {-90, 0, 0}, one, {{0.3f, 0.2f, -5}, {0, 0, 1}}, {0.3f, 0.2f, 2}, {0, 0, -1}},
        {"square stretched",      TestShape::Square,   o, o, {2, 1, 3}, {{1.5f, 5, 2.5f}, down}, {1.5f, 0, 2.5f}, {0, 1, 0}},
        // y = x / 2: the normal leans half as far as the unscaled ramp's.
        {"ramp stretched",        TestShape::Ramp,     o, o, {2, 1, 1}, {{0.5f, 5, 0}, down}, {0.5f, 0.25f, 0}, {-0.447214f, 0.894427f, 0}},
        {"ramp mirrored",         TestShape::Ramp,     o, o, {-2, 1, 1}, {{0.5f, 5, 0}, down}, {0.5f, -0.25f, 0}, {0.447214f, 0.894427f, 0}},
        {"ramp upside down",      TestShape::Ramp,     o, o, {1, -1, 1}, {{0.5f, 5, 0}, down}, {0.5f, -0.5f, 0}, {r2, r2, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh world for each case leaves one target in the scene, so a hit cannot come from
        // the shape before.
        PhysicsTestWorld t;
        eng::Transform& placed = MakeCollider(t, c.shape).transform();
        // The shape is moved, turned and scaled after the collider was added, and the cast follows
        // with no step between.
        placed.SetPosition(c.position);
        placed.SetEulerAngles(c.euler);
        placed.SetLocalScale(c.scale);
        eng::RaycastHit hit;
        // An assertion, because the checks below read the hit, which means nothing after a miss.
        ASSERT_TRUE(Raycast(c.ray, 100.0f, eng::Physics::kAllLayers, &hit)) << c.what;
        ExpectNear(hit.point, c.point, c.what);
        ExpectNear(hit.normal, c.normal, c.what);
        // The rays in the table have unit directions, so the distance along the ray equals the
        // distance between the two points.
        EXPECT_NEAR(hit.distance, glm::distance(c.ray.origin, c.point), kNear) << c.what;
        ASSERT_NE(hit.collider, nullptr) << c.what;
        EXPECT_EQ(hit.sceneObject, &hit.collider->sceneObject()) << c.what;
        // Both sides are truth values: a triangle index of zero or more is expected for mesh
        // colliders, and a negative one for the other shapes.
        EXPECT_EQ(hit.triangleIndex >= 0, hit.collider->shape().kind == eng::ColliderShape::Kind::Mesh) << c.what;
    }
}

TEST(PhysicsRaycast, MissesWhatIsNotOnTheRayOrBeyondItsReach) {
    PhysicsTestWorld t;
    MakeCollider(t, TestShape::Box);  // spans -1..1
    struct Case {
        eng::Ray ray;
        float maxDistance;
        bool hits;
    };
    const Case cases[] = {
        {{{-5, 0, 0}, {-1, 0, 0}}, 100.0f, false},    // pointing away
        {{{-5, 1.1f, 0}, {1, 0, 0}}, 100.0f, false},  // passing beside
        {{{-5, 0, 0}, {1, 0, 0}}, 3.9f, false},       // stopping short
        {{{-5, 0, 0}, {1, 0, 0}}, 4.1f, true},
    };
    // The height and the reach together tell the four cases apart in a failure message.
    for (const Case& c : cases)
        EXPECT_EQ(Raycast(c.ray, c.maxDistance), c.hits) << c.ray.origin.y << " " << c.maxDistance;
}

TEST(PhysicsRaycast, FollowsScaleAndOffsetsThroughParents) {
    PhysicsTestWorld t;
    auto& parent = t.At("parent", {0, 0, 0});
    parent.transform().SetLocalScale(glm::vec3(2));
    // The local position is scaled by the parent too, so the object itself stands at x = 2.
    auto& box = t.At("box", {1, 0, 0}, &parent.transform()).AddComponent<eng::BoxCollider>();
    box.SetCenter({0.5f, 0, 0});  // the box spans x 2..4: centre 2 * (1 + 0.5), half size 2 * 0.5
    eng::RaycastHit hit;
    ASSERT_TRUE(Raycast({{10, 0.3f, 0}, {-1, 0, 0}}, 100.0f, eng::Physics::kAllLayers, &hit));
    ExpectNear(hit.point, {4, 0.3f, 0}, "right face");
    ExpectNear(hit.normal, {1, 0, 0}, "right face");
    // A quarter turn about y carries +x onto -z, so the box now spans z -4 to -2, and a ray coming
    // from z = -10 meets the face at -4 first.
    parent.transform().SetEulerAngles({0, 90, 0});  // now along -z
    ASSERT_TRUE(Raycast({{0.3f, 0, -10}, {0, 0, 1}}, 100.0f, eng::Physics::kAllLayers, &hit));
    ExpectNear(hit.point, {0.3f, 0, -4}, "turned with the parent");
}

TEST(PhysicsRaycast, AllFindsEveryColliderOnceNearestFirst) {
    PhysicsTestWorld t;
    // Made out of order, so that the sorting shows.
    t.Box("far", {8, 0, 0});
    // The cube spans x 4 to 6, and only its entry at 4 is to be reported. At y = z = 0.1 the ray
    // also runs through the diagonal that the two triangles of each face share, so several
    // triangles may be met while the collider still counts once.
    t.At("cube", {5, 0, 0}).AddComponent<eng::MeshCollider>().SetMesh(CubeMesh());  // the ray enters and leaves it
    t.Box("near", {2, 0, 0});
    // A body's colliders are told apart.
    auto& body = t.At("body", {11, 0, 0});
    body.AddComponent<eng::Rigidbody>().isKinematic = true;
    // The child's offset adds to the body's place: 11 - 0.5 = 10.5, and a half size of 0.25 puts
    // the front face at 10.25. The back box begins at 11.25 in the same way.
    t.At("front", {-0.5f, 0, 0}, &body.transform()).AddComponent<eng::BoxCollider>().SetSize({0.5f, 1, 1});
    t.At("back", {0.5f, 0, 0}, &body.transform()).AddComponent<eng::BoxCollider>().SetSize({0.5f, 1, 1});

    std::vector<eng::RaycastHit> hits;
    // The count is asserted first because the loop below indexes five hits.
    ASSERT_EQ(RaycastAll({{0, 0.1f, 0.1f}, {1, 0, 0}}, 100.0f, eng::Physics::kAllLayers, hits), 5);
    const char* order[] = {"near", "cube", "far", "front", "back"};
    // Each distance is the centre less the half size along x, such as 2 - 0.5 for the near box and
    // 5 - 1 for the cube.
    const float distances[] = {1.5f, 4.0f, 7.5f, 10.25f, 11.25f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hits[i].sceneObject->name(), order[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], kNear) << order[i];
    }
}

TEST(PhysicsRaycast, LayerMaskAndTriggersChooseWhatIsSeen) {
    PhysicsTestWorld t;
    // The trigger stands nearest to the ray's origin, so it hides the crate whenever triggers are
    // counted.
    t.Box("zone", {1, 0, 0}).SetTrigger(true);
    t.Box("crate", {3, 0, 0}).sceneObject().SetLayer(5);
    t.Box("wall", {6, 0, 0});
    const eng::Ray ray{{-2, 0, 0}, {1, 0, 0}};
    // Every layer bit except 5, which lets the ray pass through the crate to the wall.
    const uint32_t notCrates = ~eng::Physics::LayerBit(5);
    struct Case {
        uint32_t mask;
        eng::QueryTriggers triggers;
        const char* expected;  // null: nothing
    };
    // The mask and the trigger setting are applied before the nearest hit is chosen: what they
    // rule out does not block what lies behind it. The last case asks for a layer no object here
    // is on.
    const Case cases[] = {
        {eng::Physics::kAllLayers, eng::QueryTriggers::Ignore, "crate"},
        {eng::Physics::kAllLayers, eng::QueryTriggers::Collide, "zone"},
        {notCrates, eng::QueryTriggers::Ignore, "wall"},
        {eng::Physics::LayerBit(5), eng::QueryTriggers::Ignore, "crate"},
        {eng::Physics::LayerBit(7), eng::QueryTriggers::Collide, nullptr},
    };
    for (const Case& c : cases) {
        eng::RaycastHit hit;
        const bool found = Raycast(ray, 100.0f, c.mask, &hit, c.triggers);
        // Found and expected have to agree before the name is read, since the hit is of no use
        // after a miss.
        ASSERT_EQ(found, c.expected != nullptr) << c.mask;
        if (found) {
            EXPECT_EQ(hit.sceneObject->name(), c.expected) << c.mask;
        }
    }
}

TEST(PhysicsRaycast, SeesTheSceneAsItIsNow) {
    PhysicsTestWorld t;
    auto& box = t.Box("b", {0, 0, 0});
    const eng::Ray ray{{0, 0, -10}, {0, 0, 1}};
    eng::RaycastHit hit;
    ASSERT_TRUE(Raycast(ray, 100.0f, eng::Physics::kAllLayers, &hit));
    // From z = -10 to the near face of a unit box at z = -0.5.
    EXPECT_NEAR(hit.distance, 9.5f, kNear);

    struct Step {
        const char* what;
        std::function<void()> change;
        float distance;  // < 0: no hit
    };
    // The changes build on one another, so their order matters. After the move to z = 3 the centre
    // is 13 away: a half size of 0.5 gives 12.5, scale 3 gives 13 - 1.5 = 11.5, and size 2 under
    // that scale gives 13 - 3 = 10. Enabling or showing the box again brings back that same 10.
    const std::vector<Step> steps = {
        {"moved, no step between",
         [&] {
             box.transform().SetPosition({0, 0, 3});
         },
         12.5f},
        {"scaled", [&] { box.transform().SetLocalScale(glm::vec3(3)); }, 11.5f},
        {"resized", [&] { box.SetSize(glm::vec3(2)); }, 10.0f},
        {"disabled", [&] { box.SetEnabled(false); }, -1.0f},
        {"enabled", [&] { box.SetEnabled(true); }, 10.0f},
        {"object hidden", [&] { box.sceneObject().SetActive(false); }, -1.0f},
        {"shown", [&] { box.sceneObject().SetActive(true); }, 10.0f},
        {"destroyed, end of frame not reached", [&] { t.scene().Destroy(box.sceneObject()); }, -1.0f},
        {"gone", [&] { t.Frame(); }, -1.0f},
    };
    for (const Step& s : steps) {
        s.change();
        // The cast comes straight after the change, and only the last entry runs a frame, so the
        // others prove that queries do not wait for a step.
        const bool found = Raycast(ray, 100.0f, eng::Physics::kAllLayers, &hit);
        ASSERT_EQ(found, s.distance >= 0.0f) << s.what;
        if (found) {
            EXPECT_NEAR(hit.distance, s.distance, kNear) << s.what;
        }
    }
}

TEST(PhysicsRaycast, MeshCollidersFollowNewGeometryWhenGivenTheMeshAgain) {
    PhysicsTestWorld t;
    // One mesh object is held by both colliders, so an edit to its positions is an edit to the
    // data behind both.
    auto mesh = SquareMesh();
    auto& first = t.At("a", {0, 0, 0}).AddComponent<eng::MeshCollider>();
    first.SetMesh(mesh);
    auto& second = t.At("b", {10, 0, 0}).AddComponent<eng::MeshCollider>();
    second.SetMesh(mesh);  // shares the first one's triangles
    const eng::Ray down{{0.5f, 5, 0.5f}, {0, -1, 0}};
    eng::RaycastHit hit;
    ASSERT_TRUE(Raycast(down, 100.0f, eng::Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 0.0f, kNear);

    // The vertices are changed in place, lifting the square from y = 0 to y = 1. Announcing the
    // change comes before the mesh is handed over again, and only the first collider is given it.
    for (glm::vec3& p : mesh->positions) p.y += 1.0f;
    mesh->GeometryChanged();
    first.SetMesh(mesh);
    ASSERT_TRUE(Raycast(down, 100.0f, eng::Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 1.0f, kNear);
    // The other collider still has the triangles it was built with.
    ASSERT_TRUE(Raycast({{10.5f, 5, 0.5f}, {0, -1, 0}}, 100.0f, eng::Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 0.0f, kNear);
}

TEST(PhysicsRaycast, CollidersMadeBeforeThePhysicsAreTakenIn) {
    TestWorld t;
    t.Make("b").AddComponent<eng::BoxCollider>();
    // The physics system is added after the collider exists, so it has to pick up what is already
    // in the world and not only what is created later.
    t.world.AddSystem(eng::CreateBulletPhysics(t.world));
    EXPECT_TRUE(Raycast({{0, 0, -5}, {0, 0, 1}}));
}

// A plain TestWorld has no physics system here, and both queries then answer with no hit and a
// count of 0 although a box lies on the ray.
TEST(PhysicsRaycast, WithoutPhysicsFindsNothing) {
    TestWorld t;
    t.Make("b").AddComponent<eng::BoxCollider>();
    std::vector<eng::RaycastHit> hits;
    EXPECT_FALSE(Raycast({{0, 0, -5}, {0, 0, 1}}));
    EXPECT_EQ(RaycastAll({{0, 0, -5}, {0, 0, 1}}, 100.0f, eng::Physics::kAllLayers, hits), 0);
}

}  // namespace
