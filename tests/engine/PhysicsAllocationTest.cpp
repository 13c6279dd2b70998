// Physics in its steady state allocates nothing: stepping with contacts going on, ray casts
// and character moves. Bullet's own pool allocations are not seen by the counter.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"
#include "engine/support/AllocationCount.h"

namespace {

struct StayCounter : eng::Component {
    int* stays;
    explicit StayCounter(int* s) : stays(s) {}
    void OnTriggerStay(eng::Collider&) override { ++*stays; }
};

TEST(PhysicsAllocation, SteadyStateStepsAndQueriesAllocateNothing) {
    int stays = 0;
    PhysicsTestWorld t;
    t.Floor();
    auto& zone = t.Box("zone", {3, 0.6f, 0});  // clear of the floor
    zone.SetTrigger(true);
    zone.sceneObject().AddComponent<StayCounter>(&stays);
    auto& crate = t.Box("crate", {3, 0.5f, 0});  // kinematic, sitting in the zone
    crate.sceneObject().AddComponent<eng::Rigidbody>().isKinematic = true;
    auto& ball = t.At("ball", {0, 0.5f, 0});
    ball.AddComponent<eng::SphereCollider>();
    ball.AddComponent<eng::Rigidbody>();  // resting on the floor
    auto& walker = t.At("walker", {-3, 1.02f, 0}).AddComponent<eng::CharacterController>();
    std::vector<eng::RaycastHit> hits;
    hits.reserve(8);
    t.Steps(10);

    const test::AllocationCount allocations;
    const int staysBefore = stays;
    eng::RaycastHit hit;
    for (int i = 0; i < 50; ++i) {
        crate.transform().SetPosition({3, 0.5f + 0.001f * (i % 2), 0});  // moved each step
        t.physics().FixedStep(t.world, t.world.time.fixedDeltaTime);
        EXPECT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, 10.0f, eng::Physics::kAllLayers, &hit));
        EXPECT_EQ(eng::Physics::RaycastAll({{-10, 0.5f, 0}, {1, 0, 0}}, 20.0f, eng::Physics::kAllLayers, hits), 3);
        walker.Move({0, -0.05f, 0});
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(stays - staysBefore, 50);  // the contacts were really going on
    EXPECT_TRUE(walker.isGrounded());
}

}  // namespace
