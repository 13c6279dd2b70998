// Ray casts against a 20,000-triangle mesh collider: through the physics (Bullet's BVH behind
// Physics::Raycast) against a plain loop over every triangle, on the same rays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backend/BulletPhysics.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int kCells = 100;  // 100 x 100 squares, two triangles each
constexpr int kRays = 4096;
constexpr float kReach = 20.0f;

// A wavy 10 x 10 sheet, so that the tree has some depth to it.
eng::MeshPtr WavySheet() {
    auto mesh = std::make_shared<eng::Mesh>();
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            const float px = -5.0f + 10.0f * x / kCells, pz = -5.0f + 10.0f * z / kCells;
            mesh->positions.push_back({px, 0.3f * std::sin(px * 2.0f) * std::cos(pz * 1.5f), pz});
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            const uint32_t a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

// The plain way: Moller-Trumbore against each triangle, keeping the nearest.
bool BruteForceRaycast(const eng::Mesh& mesh, const eng::Ray& ray, float maxDistance, float* distance) {
    float best = maxDistance;
    bool found = false;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& v0 = mesh.positions[mesh.indices[i]];
        const glm::vec3 e1 = mesh.positions[mesh.indices[i + 1]] - v0;
        const glm::vec3 e2 = mesh.positions[mesh.indices[i + 2]] - v0;
        const glm::vec3 p = glm::cross(ray.direction, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const glm::vec3 s = ray.origin - v0;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, e1);
        const float v = glm::dot(ray.direction, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = glm::dot(e2, q) * inv;
        if (t > 0.0f && t < best) {
            best = t;
            found = true;
        }
    }
    *distance = best;
    return found;
}

struct Setup {
    eng::World world;
    eng::MeshPtr mesh = WavySheet();
    std::vector<eng::Ray> rays;
    int disagreements = 0;  // both ways must find the same hits, or the timings compare different work

    Setup() {
        world.AddSystem(eng::CreateBulletPhysics(world));
        world.scene.CreateObject("sheet").AddComponent<eng::MeshCollider>().SetMesh(mesh);
        // Slanted rays from above, most of them landing on the sheet, some beside it.
        uint32_t seed = 12345;
        const auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        for (int i = 0; i < kRays; ++i) {
            const glm::vec3 origin(-6.0f + 12.0f * next(), 3.0f, -6.0f + 12.0f * next());
            const glm::vec3 direction = glm::normalize(glm::vec3(next() - 0.5f, -1.0f, next() - 0.5f));
            rays.push_back({origin, direction});
        }
        for (const eng::Ray& ray : rays) {
            eng::RaycastHit hit;
            float distance = 0.0f;
            const bool viaPhysics = eng::Physics::Raycast(ray, kReach, eng::Physics::kAllLayers, &hit);
            const bool viaLoop = BruteForceRaycast(*mesh, ray, kReach, &distance);
            if (viaPhysics != viaLoop || (viaPhysics && std::abs(hit.distance - distance) > 1e-3f)) ++disagreements;
        }
    }
};

Setup& TheSetup() {
    static Setup* setup = new Setup;  // kept for the whole run; the registry outlives it anyway
    return *setup;
}

void RaycastThroughPhysics(benchmark::State& state) {
    Setup& s = TheSetup();
    if (s.disagreements) state.SkipWithError("the physics and the plain loop disagree");
    eng::RaycastHit hit;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Physics::Raycast(s.rays[i++ % kRays], kReach, eng::Physics::kAllLayers, &hit));
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
}

void RaycastEveryTriangle(benchmark::State& state) {
    Setup& s = TheSetup();
    if (s.disagreements) state.SkipWithError("the physics and the plain loop disagree");
    float distance = 0.0f;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BruteForceRaycast(*s.mesh, s.rays[i++ % kRays], kReach, &distance));
        benchmark::DoNotOptimize(distance);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(RaycastThroughPhysics);
BENCHMARK(RaycastEveryTriangle);
