#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace eng::Primitives {
namespace {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

MeshPtr NewMesh(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

void Add(Mesh& mesh, const Vertex& v) {
    mesh.positions.push_back(v.position);
    mesh.normals.push_back(v.normal);
    mesh.uvs.push_back(v.uv);
}

// A (cols + 1) × (rows + 1) grid of vertex(i, j), two triangles per cell. Surfaces are
// written so that the i direction crossed with the j direction points out. Triangles with two
// corners in one place (at the poles of a sphere, the tip of a lathe) are left out.
template <class VertexAt>
void AddGrid(Mesh& mesh, int cols, int rows, VertexAt vertex) {
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) Add(mesh, vertex(i, j));
    const auto at = [&](int i, int j) { return base + static_cast<uint32_t>(j * (cols + 1) + i); };
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const std::vector<glm::vec3>& p = mesh.positions;
        if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a]) return;
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
}

MeshPtr Finish(MeshPtr mesh) {
    mesh->CompleteStreams();  // white colours; normals and UVs are already there
    return mesh;
}

// Sweeps profile points with their normals (both in the x-y half plane) around the y axis.
// The last column repeats the first, so the UV seam has vertices of its own.
MeshPtr Sweep(const char* name, std::span<const glm::vec2> points, std::span<const glm::vec2> normals, int segments) {
    MeshPtr mesh = NewMesh(name);
    segments = std::max(segments, 3);
    const int rows = static_cast<int>(points.size()) - 1;
    if (rows < 1) return Finish(mesh);

    std::vector<float> v(points.size(), 0.0f);  // UV v: distance along the profile
    for (size_t k = 1; k < points.size(); ++k) v[k] = v[k - 1] + glm::length(points[k] - points[k - 1]);
    const float length = v.back() > 0.0f ? v.back() : 1.0f;

    AddGrid(*mesh, segments, rows, [&](int i, int j) {
        const float a = glm::two_pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
        const float c = std::cos(a), s = -std::sin(a);  // minus: i turns the way that keeps faces outward
        const glm::vec2 p = points[static_cast<size_t>(j)], n = normals[static_cast<size_t>(j)];
        return Vertex{{p.x * c, p.y, p.x * s},
                      glm::normalize(glm::vec3(n.x * c, n.y, n.x * s)),
                      {static_cast<float>(i) / static_cast<float>(segments), v[static_cast<size_t>(j)] / length}};
    });
    return Finish(mesh);
}

// The outward normal of walking from a to b with the outside on the right.
glm::vec2 RightNormal(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 t = b - a;
    return glm::normalize(glm::vec2(t.y, -t.x));
}

}  // namespace

MeshPtr Box(glm::vec3 size, int segments) {
    MeshPtr mesh = NewMesh("Box");
    segments = std::max(segments, 1);
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 up = axis == 1 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            const glm::vec3 across = glm::cross(up, n);  // across × up = n: outward
            AddGrid(*mesh, segments, segments, [&](int i, int j) {
                const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(segments),
                                   static_cast<float>(j) / static_cast<float>(segments));
                const glm::vec3 p = n * half + across * (uv.x * 2.0f - 1.0f) * half + up * (uv.y * 2.0f - 1.0f) * half;
                return Vertex{p, n, uv};
            });
        }
    return Finish(mesh);
}

MeshPtr Sphere(float radius, int segments, int rings) {
    rings = std::max(rings, 2);
    std::vector<glm::vec2> points, normals;
    for (int j = 0; j <= rings; ++j) {
        const float a = glm::pi<float>() * (static_cast<float>(j) / static_cast<float>(rings) - 0.5f);
        // Exactly on the axis at the poles, so their triangles fold away cleanly.
        const glm::vec2 n = j == 0 ? glm::vec2(0, -1) : j == rings ? glm::vec2(0, 1) : glm::vec2(std::cos(a), std::sin(a));
        points.push_back(n * radius);
        normals.push_back(n);
    }
    return Sweep("Sphere", points, normals, segments);
}

MeshPtr IcoSphere(float radius, int subdivisions) {
    MeshPtr mesh = NewMesh("IcoSphere");
    subdivisions = std::clamp(subdivisions, 0, 7);
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (glm::vec3& p : points) p = glm::normalize(p);
    std::vector<uint32_t> tris = {0, 11, 5, 0, 5, 1,  0, 1, 7,   0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,
                                  11, 10, 2, 10, 7, 6, 7, 1, 8,  3, 9, 4,  3, 4, 2,   3, 2, 6, 3, 6, 8,
                                  3, 8, 9,  4, 9, 5,  2, 4, 11, 6, 2, 10, 8, 6, 7,   9, 8, 1};
    // Wind every face outward whichever way the table lists it.
    for (size_t i = 0; i < tris.size(); i += 3) {
        const glm::vec3 &a = points[tris[i]], &b = points[tris[i + 1]], &c = points[tris[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(tris[i + 1], tris[i + 2]);
    }
    for (int level = 0; level < subdivisions; ++level) {
        std::unordered_map<uint64_t, uint32_t> midpoints;  // edge (low, high) -> new vertex
        const auto midpoint = [&](uint32_t a, uint32_t b) {
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            const auto [it, added] = midpoints.try_emplace(key, static_cast<uint32_t>(points.size()));
            if (added) points.push_back(glm::normalize(points[a] + points[b]));
            return it->second;
        };
        std::vector<uint32_t> finer;
        finer.reserve(tris.size() * 4);
        for (size_t i = 0; i < tris.size(); i += 3) {
            const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            const uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        tris.swap(finer);
    }
    for (const glm::vec3& n : points)
        Add(*mesh, {n * radius, n,
                    {0.5f + std::atan2(n.z, n.x) / glm::two_pi<float>(), 0.5f + std::asin(std::clamp(n.y, -1.0f, 1.0f)) / glm::pi<float>()}});
    mesh->indices = std::move(tris);
    return Finish(mesh);
}

MeshPtr Cylinder(float radius, float height, int segments, int heightSegments, int capRings) {
    heightSegments = std::max(heightSegments, 1);
    capRings = std::max(capRings, 1);
    const float h = height * 0.5f;
    std::vector<glm::vec2> points, normals;
    const auto add = [&](glm::vec2 p, glm::vec2 n) {
        points.push_back(p);
        normals.push_back(n);
    };
    // The corners are given twice, once with each face's normal: a hard edge.
    for (int k = 0; k <= capRings; ++k) add({radius * static_cast<float>(k) / static_cast<float>(capRings), -h}, {0, -1});
    for (int k = 0; k <= heightSegments; ++k)
        add({radius, -h + height * static_cast<float>(k) / static_cast<float>(heightSegments)}, {1, 0});
    for (int k = capRings; k >= 0; --k) add({radius * static_cast<float>(k) / static_cast<float>(capRings), h}, {0, 1});
    return Sweep("Cylinder", points, normals, segments);
}

MeshPtr Capsule(float radius, float height, int segments, int rings, int heightSegments) {
    rings = std::max(rings, 1);
    heightSegments = std::max(heightSegments, 1);
    const float middle = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
    std::vector<glm::vec2> points, normals;
    const auto cap = [&](float centreY, float fromAngle) {
        for (int j = 0; j <= rings; ++j) {
            const float a = fromAngle + glm::half_pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
            glm::vec2 n(std::cos(a), std::sin(a));
            if (fromAngle < 0.0f && j == 0) n = {0, -1};  // exactly on the axis at the tips
            if (fromAngle >= 0.0f && j == rings) n = {0, 1};
            points.push_back(glm::vec2(0, centreY) + n * radius);
            normals.push_back(n);
        }
    };
    cap(-middle, -glm::half_pi<float>());
    for (int k = 1; k < heightSegments; ++k) {
        points.push_back({radius, -middle + 2.0f * middle * static_cast<float>(k) / static_cast<float>(heightSegments)});
        normals.push_back({1, 0});
    }
    cap(middle, 0.0f);
    return Sweep("Capsule", points, normals, segments);
}

MeshPtr Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    minorSegments = std::max(minorSegments, 3);
    std::vector<glm::vec2> points, normals;
    // Round the tube anticlockwise from its outer equator: the outside stays on the right.
    for (int j = 0; j <= minorSegments; ++j) {
        const float a = glm::two_pi<float>() * static_cast<float>(j % minorSegments) / static_cast<float>(minorSegments);
        const glm::vec2 n(std::cos(a), std::sin(a));
        points.push_back(glm::vec2(majorRadius, 0) + n * minorRadius);
        normals.push_back(n);
    }
    return Sweep("Torus", points, normals, majorSegments);
}

MeshPtr Lathe(std::span<const glm::vec2> profile, int segments) {
    const size_t count = profile.size();
    std::vector<glm::vec2> normals(count, glm::vec2(0, 1));
    for (size_t k = 0; k < count; ++k) {
        // Average the normals of the walks into and out of the point, leaving out a walk of
        // zero length: that is how a repeated point makes a hard edge.
        glm::vec2 sum(0.0f);
        if (k > 0 && profile[k - 1] != profile[k]) sum += RightNormal(profile[k - 1], profile[k]);
        if (k + 1 < count && profile[k + 1] != profile[k]) sum += RightNormal(profile[k], profile[k + 1]);
        if (profile[k].x == 0.0f && sum.y != 0.0f) sum = {0.0f, sum.y};  // on the axis: straight up or down
        if (glm::length(sum) > 0.0f) normals[k] = glm::normalize(sum);
    }
    return Sweep("Lathe", profile, normals, segments);
}

MeshPtr Plane(glm::vec2 size, int xSegments, int zSegments) {
    MeshPtr mesh = NewMesh("Plane");
    xSegments = std::max(xSegments, 1);
    zSegments = std::max(zSegments, 1);
    // j runs towards -z so that i × j points up.
    AddGrid(*mesh, xSegments, zSegments, [&](int i, int j) {
        const float u = static_cast<float>(i) / static_cast<float>(xSegments);
        const float v = static_cast<float>(j) / static_cast<float>(zSegments);
        return Vertex{{(u - 0.5f) * size.x, 0.0f, (0.5f - v) * size.y}, {0, 1, 0}, {u, 1.0f - v}};
    });
    return Finish(mesh);
}

}  // namespace eng::Primitives
