/*
 * Sprays small hand-placed meshes and checks which vertices change colour and how many still count
 * as unpainted. The fixture places an object, fills its mesh with loose vertices and hands both to
 * a MeshData, which writes its colours into that same mesh, so the tests can read them there.
 * Spray points are in world space, and the object's transform at the time of the spray decides
 * where the vertices are. The last test covers the arithmetic that turns remaining and total
 * counts into progress.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/chores/spray/MeshData.h"

namespace {

// A mesh of loose vertices at the given local places, on an object at `at`.
struct Sprayed {
    // Must stay the first member: the object below is made in this world and held only by
    // reference.
    TestWorld t;
    eng::SceneObject& obj = t.Make("Sprayed");
    eng::MeshPtr mesh = std::make_shared<eng::Mesh>();

    // The default place is also the spray point used by several tests, so a vertex at local zero
    // is hit dead centre.
    MeshData Make(std::vector<glm::vec3> points, glm::vec3 at = {2, 1, 3}) {
        obj.transform().SetPosition(at);
        mesh->positions = std::move(points);
        // One colour for each vertex, and different from those the tests spray, so a change can be
        // seen.
        mesh->colors.assign(mesh->positions.size(), glm::vec4(147.0f / 255.0f, 104.0f / 255.0f, 63.0f / 255.0f, 1));
        return MeshData(obj, mesh, 0);
    }
};

TEST(SprayMeshData, OnlyVerticesWithinTheRadiusOfTheSprayPointTakeTheColour) {
    struct Case {
        float distance;
        bool painted;
    };
    // The radius itself still paints, so the limit is inclusive; 0.1701 is just outside.
    const Case cases[] = {{0.0f, true}, {0.1f, true}, {MeshData::kSprayRadius, true}, {0.1701f, false}, {0.5f, false}};
    for (const Case& c : cases) {
        Sprayed s;
        // At the origin the world distance is the local one to the bit.
        MeshData md = s.Make({{c.distance, 0, 0}}, {0, 0, 0});
        const glm::vec4 blue(0, 0, 1, 1);
        EXPECT_EQ(md.Spray({0, 0, 0}, SprayMode::Colour, blue), c.painted) << c.distance;
        EXPECT_EQ(s.mesh->colors[0] == blue, c.painted) << c.distance;
        EXPECT_EQ(md.remaining(SprayMode::Colour), c.painted ? 0 : 1) << c.distance;
    }
}

TEST(SprayMeshData, VarnishCountsAVertexAtItsSecondCoatAndThenLeavesItAlone) {
    Sprayed s;
    // The second vertex lies one unit away, out of range, and so stays in the count throughout.
    MeshData md = s.Make({{0, 0, 0}, {1, 0, 0}});
    const glm::vec3 hit(2, 1, 3);
    EXPECT_TRUE(md.Spray(hit, SprayMode::Varnish, {1, 0, 0, 1}));
    EXPECT_EQ(md.remaining(SprayMode::Varnish), 2);  // one coat: lighter, not yet counted
    // The first coat already reaches the kCoated brightness, yet the vertex counts only once it is
    // coated again.
    EXPECT_GE(s.mesh->colors[0].r, MeshData::kCoated);
    EXPECT_NE(s.mesh->colors[0], glm::vec4(1));

    EXPECT_TRUE(md.Spray(hit, SprayMode::Varnish, {1, 0, 0, 1}));
    EXPECT_EQ(md.remaining(SprayMode::Varnish), 1);
    // Varnish ends in pure white although red was passed in.
    EXPECT_EQ(s.mesh->colors[0], glm::vec4(1));
    EXPECT_FALSE(md.Spray(hit, SprayMode::Varnish, {1, 0, 0, 1}));  // retired: nothing changes
    EXPECT_EQ(md.remaining(SprayMode::Varnish), 1);
}

TEST(SprayMeshData, RecolouringAPaintedPatchLeavesProgressAsItWas) {
    Sprayed s;
    MeshData md = s.Make({{0, 0, 0}, {0.05f, 0, 0}, {1, 0, 0}});
    md.Spray({2, 1, 3}, SprayMode::Colour, {1, 0, 0, 1});
    EXPECT_EQ(md.remaining(SprayMode::Colour), 1);
    // The two near vertices take the new colour but were already counted, so the total must not
    // drop a second time.
    md.Spray({2, 1, 3}, SprayMode::Colour, {0, 1, 0, 1});
    EXPECT_EQ(md.remaining(SprayMode::Colour), 1);
    EXPECT_EQ(s.mesh->colors[1], glm::vec4(0, 1, 0, 1));
}

// The spray passes the moved object's vertices where the object is now.
TEST(SprayMeshData, TheObjectsTransformPlacesItsVertices) {
    Sprayed s;
    MeshData md = s.Make({{0, 0, 0}});
    s.obj.transform().SetLocalScale({4, 4, 4});
    s.obj.transform().SetPosition({-5, 0, 0});
    // The old place no longer holds the vertex, which shows that positions are not frozen when
    // MeshData is built.
    EXPECT_FALSE(md.Spray({2, 1, 3}, SprayMode::Colour, {1, 0, 0, 1}));
    EXPECT_TRUE(md.Spray({-5, 0.1f, 0}, SprayMode::Colour, {1, 0, 0, 1}));
}

TEST(SprayMeshData, OnlyReachableVerticesCount) {
    Sprayed s;
    MeshData md = s.Make({{0, 0, 0}, {0.1f, 0, 0}, {3, 0, 0}});
    // Reach is emptied first, then marked around a point: the vertices at distances 0 and 0.1
    // count, the one 3 away does not.
    md.ClearReach();
    md.MarkReachNear({2, 1, 3});
    EXPECT_EQ(md.reachable(), 2);
    EXPECT_EQ(md.remaining(SprayMode::Varnish), 2);
    md.Spray({2, 1, 3}, SprayMode::Colour, {1, 0, 0, 1});
    EXPECT_EQ(md.remaining(SprayMode::Colour), 0);  // the far vertex never counted
    // Bringing the far vertex back keeps the paint already recorded: 3 reachable less 2 painted
    // leaves 1.
    md.CountAll();
    EXPECT_EQ(md.reachable(), 3);
    EXPECT_EQ(md.remaining(SprayMode::Colour), 1);
}

TEST(SprayProgress, ReadsOneWhenAllButTheShareKAreDoneAndZeroForNothingToPaint) {
    struct Case {
        int remaining, total;
        float k, progress;
    };
    // Progress is the painted count divided by the part that must be painted, capped at 1. With 51
    // of 1000 left and a share of 0.05, that is 949 / 950; with 50 left it is 950 / 950. A total
    // of 0 gives 0 instead of a division by zero.
    const Case cases[] = {
        {0, 0, 0.001f, 0.0f},       {1000, 1000, 0.001f, 0.0f}, {1, 1000, 0.001f, 1.0f},
        {0, 1000, 0.001f, 1.0f},    {2, 1000, 0.001f, 998.0f / 999.0f}, {500, 1000, 0.001f, 500.0f / 999.0f},
        {50, 1000, 0.05f, 1.0f},    {51, 1000, 0.05f, 949.0f / 950.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SprayProgress(c.remaining, c.total, c.k), c.progress, 1e-6f) << c.remaining << "/" << c.total;
}

}  // namespace
