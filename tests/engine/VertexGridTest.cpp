// VertexGrid: a query visits every vertex inside the box exactly once, on solid, flat and
// degenerate meshes alike, and nothing when the box misses the mesh.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/Primitives.h"
#include "engine/render/VertexGrid.h"

namespace {

struct Cloud {
    std::string name;
    std::vector<glm::vec3> positions;
};

// Three generated meshes plus clouds written by hand for what a grid handles worst: the line has
// no extent in y or z, and the repeated point has none on any axis and puts all its vertices in
// one place.
std::vector<Cloud> Clouds() {
    return {
        {"sphere", eng::Primitives::IcoSphere(1.0f, 3)->positions},
        {"plane", eng::Primitives::Plane({4.0f, 2.0f}, 30, 12)->positions},
        {"box", eng::Primitives::Box({1.0f, 3.0f, 0.5f}, 6)->positions},
        {"line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"one point many times", std::vector<glm::vec3>(20, glm::vec3(0.5f, -1.0f, 2.0f))},
        {"single", {{1, 2, 3}}},
    };
}

TEST(VertexGrid, VisitsEveryVertexInsideTheBoxOnce) {
    // The fixed seed makes a failing query come back on the next run.
    std::mt19937 rng(7);
    for (const Cloud& cloud : Clouds()) {
        SCOPED_TRACE(cloud.name);
        const eng::VertexGrid grid(cloud.positions);
        const eng::Bounds all = grid.bounds();
        // Fractions of the mesh's bounds, a little beyond both ends, so boxes also stick out or
        // miss. On the line, which spans x 0 to 3, draws of -0.2 and 0.5 give a box from -0.61 to
        // 1.51, holding the vertices at 0 and 1. On a flat axis the size is zero and the 0.01
        // margin alone gives the box thickness.
        std::uniform_real_distribution<float> u(-0.2f, 1.2f);
        for (int query = 0; query < 200; ++query) {
            eng::Bounds box;
            for (int a = 0; a < 3; ++a) {
                const float t0 = u(rng), t1 = u(rng);
                box.min[a] = all.min[a] + std::min(t0, t1) * all.size()[a] - 0.01f;
                box.max[a] = all.min[a] + std::max(t0, t1) * all.size()[a] + 0.01f;
            }
            // Boxes whose face runs exactly through a vertex, too.
            if (query % 4 == 0) box.max.x = cloud.positions[static_cast<size_t>(query) % cloud.positions.size()].x;
            std::vector<int> visits(cloud.positions.size(), 0);
            grid.ForEachNear(box, [&](const eng::VertexGrid::Entry& e) {
                // A failed ASSERT here leaves just the lambda, so the query goes on without
                // counting that visit.
                ASSERT_EQ(e.position, cloud.positions[e.index]);
                ++visits[e.index];
            });
            for (size_t i = 0; i < cloud.positions.size(); ++i) {
                // The grid may also hand over vertices near the box but outside it, so those may
                // be visited once or not at all.
                ASSERT_LE(visits[i], 1) << "vertex " << i;
                if (box.Contains(cloud.positions[i])) {
                    ASSERT_EQ(visits[i], 1) << "vertex " << i;
                }
            }
        }
    }
}

TEST(VertexGrid, VisitsNothingForABoxBesideTheMeshOrAnEmptyMesh) {
    const eng::VertexGrid grid(eng::Primitives::Plane({1.0f, 1.0f}, 8, 8)->positions);
    const eng::VertexGrid none(std::vector<glm::vec3>{});
    int visits = 0;
    const auto count = [&](const eng::VertexGrid::Entry&) { ++visits; };
    grid.ForEachNear({{2, 0, 0}, {3, 1, 1}}, count);
    // This box surrounds the origin, so the count stays at zero because the grid is empty, not
    // because the box is misplaced.
    none.ForEachNear({{-1, -1, -1}, {1, 1, 1}}, count);
    EXPECT_EQ(visits, 0);
}

}  // namespace
