// Primitives: the vertex counts each density promises, unit normals that agree with the
// winding, closed surfaces (every edge shared by exactly two faces, once each way) and the
// volume they enclose, which is positive only when the faces wind outward.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/Primitives.h"

namespace {

using eng::MeshPtr;
namespace P = eng::Primitives;

// The vertex count includes the copies at seams and hard edges. The tolerance is a fraction of the
// volume, not an absolute amount; open shapes leave both at zero.
struct Shape {
    std::string name;
    MeshPtr mesh;
    int vertices;
    bool closed;
    float volume;  // for closed shapes: what the smooth shape holds
    float volumeTolerance;
};

std::vector<Shape> Shapes() {
    const float pi = glm::pi<float>();
    // Points are radius and height. The profile starts and ends on the axis, which closes the
    // surface, and the repeated {1, 0} gives the bottom edge two sets of vertices so that each
    // side keeps its own normal.
    const std::vector<glm::vec2> cup = {{0, 0}, {1, 0}, {1, 0}, {0.5f, 1}, {0, 1}};  // frustum, hard bottom edge
    // A strip around an axis repeats its first column for the seam, so 24 segments need 25
    // columns; n divisions of a box face likewise need n + 1 vertices a side. The cylinder's 3 + 4
    // + 3 rows are cap, side and cap. The capsule's height of 3 includes its round ends, which
    // leaves 2 for the straight part. Curved shapes are made of flat faces and miss the smooth
    // volume slightly, hence their wider tolerances.
    return {
        {"Box", P::Box({1, 2, 3}, 4), 6 * 5 * 5, true, 6.0f, 1e-4f},
        {"Sphere", P::Sphere(0.5f, 24, 16), 25 * 17, true, 4.0f / 3.0f * pi * 0.125f, 0.03f},
        {"IcoSphere", P::IcoSphere(0.5f, 3), 10 * 64 + 2, true, 4.0f / 3.0f * pi * 0.125f, 0.02f},
        {"Cylinder", P::Cylinder(0.5f, 2.0f, 32, 3, 2), 33 * (3 + 4 + 3), true, pi * 0.25f * 2.0f, 0.02f},
        {"Capsule", P::Capsule(0.5f, 3.0f, 24, 6, 2), 25 * (12 + 2 + 1), true,
         pi * 0.25f * 2.0f + 4.0f / 3.0f * pi * 0.125f, 0.03f},
        {"Torus", P::Torus(1.0f, 0.25f, 48, 24), 49 * 25, true, 2.0f * pi * pi * 0.0625f, 0.02f},
        {"Lathe", P::Lathe(cup, 32), 33 * 5, true, pi / 3.0f * (1.0f + 0.5f + 0.25f), 0.02f},
        {"Plane", P::Plane({2, 3}, 4, 6), 5 * 7, false, 0.0f, 0.0f},
        {"DensePlane", P::Plane({1, 1}, 99, 99), 100 * 100, false, 0.0f, 0.0f},
    };
}

// Joins vertices that share a place (seams, hard edges) so the surface can be walked.
std::vector<int> Weld(const eng::Mesh& m) {
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> id;
    for (const glm::vec3& p : m.positions) {
        // Rounding to steps of 0.0001 lets seam vertices meet even when sine and cosine leave them
        // a hair apart: 0.5 and 0.500001 both become 5000.
        const auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        // A new place gets the next free number, while a known place keeps the one it has, since
        // try_emplace leaves existing entries alone.
        id.push_back(ids.try_emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return id;
}

TEST(RenderPrimitives, DensityNormalsWindingAndClosure) {
    for (const Shape& s : Shapes()) {
        SCOPED_TRACE(s.name);
        const eng::Mesh& m = *s.mesh;
        EXPECT_EQ(m.vertexCount(), s.vertices);
        // These are ASSERTs because the loops below index the other arrays by position; a shorter
        // array would be read past its end.
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        ASSERT_EQ(m.colors.size(), m.positions.size());
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            ASSERT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
            ASSERT_EQ(m.colors[i], glm::vec4(1.0f));
            ASSERT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1) << "vertex " << i;
        }

        const std::vector<int> id = Weld(m);
        std::map<std::pair<int, int>, int> directed;
        double volume = 0.0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            // The cross product's length is twice the triangle's area, so zero means a collapsed
            // triangle, as a careless pole would produce. Its direction follows the winding, and
            // just its sign against the normals matters, so it is not normalized.
            const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
            ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
            for (uint32_t v : {a, b, c})
                ASSERT_GT(glm::dot(face, m.normals[v]), 0.0f) << "triangle " << t / 3 << " winds against its normals";
            // Adds the signed volume of the tetrahedron between the origin and this triangle. Over
            // a closed surface the parts outside cancel, leaving the enclosed volume, negative if
            // the faces wind inward.
            volume += glm::dot(m.positions[a], glm::cross(m.positions[b], m.positions[c])) / 6.0;
            // Edges are stored with their direction and by welded number. Neighbours wound alike
            // cross their shared edge in opposite ways: triangles 0, 1, 2 and 0, 2, 3 give 2-0 and
            // 0-2.
            ++directed[{id[a], id[b]}];
            ++directed[{id[b], id[c]}];
            ++directed[{id[c], id[a]}];
        }
        // A plane has a rim whose edges belong to one face, and it encloses nothing, so the
        // remaining checks would not apply.
        if (!s.closed) continue;
        for (const auto& [edge, count] : directed) {
            ASSERT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " used twice the same way";
            ASSERT_EQ(directed.count({edge.second, edge.first}), 1u) << "edge " << edge.first << "-" << edge.second << " is open";
        }
        EXPECT_NEAR(volume, s.volume, s.volume * s.volumeTolerance);
    }
}

TEST(RenderPrimitives, SizesAreHonoured) {
    const eng::Bounds box = P::Box({1, 2, 3})->bounds();
    EXPECT_EQ(box.min, glm::vec3(-0.5f, -1.0f, -1.5f));
    EXPECT_EQ(box.max, glm::vec3(0.5f, 1.0f, 1.5f));
    // The height of 2 is measured over the round ends, so the capsule reaches from -1 to 1.
    const eng::Bounds capsule = P::Capsule(0.25f, 2.0f)->bounds();
    EXPECT_NEAR(capsule.min.y, -1.0f, 1e-5f);
    EXPECT_NEAR(capsule.max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(capsule.max.x, 0.25f, 1e-5f);
    const eng::Bounds torus = P::Torus(1.0f, 0.25f)->bounds();
    // The outermost point is the ring radius plus the tube radius, 1 + 0.25. The ring lies flat,
    // so its height is the tube's alone.
    EXPECT_NEAR(torus.max.x, 1.25f, 1e-5f);
    EXPECT_NEAR(torus.max.y, 0.25f, 1e-3f);
    // The plane lies in x and z, so the second size runs along z.
    const eng::Bounds plane = P::Plane({2, 4})->bounds();
    EXPECT_EQ(plane.min, glm::vec3(-1, 0, -2));
    EXPECT_EQ(plane.max, glm::vec3(1, 0, 2));
}

}  // namespace
