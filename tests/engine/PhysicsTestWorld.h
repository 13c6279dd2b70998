// PhysicsTestWorld: a TestWorld with the Bullet backend, and one-line helpers for the
// colliders, meshes and bodies the physics tests build.
#pragma once

#include <memory>

#include "TestWorld.h"
#include "engine/backend/BulletPhysics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

struct PhysicsTestWorld : TestWorld {
    PhysicsTestWorld() { world.AddSystem(eng::CreateBulletPhysics(world)); }

    eng::PhysicsBackend& physics() { return *eng::PhysicsBackend::Of(world); }

    // `position` is in the parent's space.
    eng::SceneObject& At(const char* name, glm::vec3 position, eng::Transform* parent = nullptr) {
        eng::SceneObject& o = Make(name, parent);
        o.transform().SetLocalPosition(position);
        return o;
    }
    eng::BoxCollider& Box(const char* name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        auto& box = At(name, position).AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A wide slab whose top face is at y = 0.
    eng::BoxCollider& Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // Runs whole fixed steps: frames of exactly one fixed step each.
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(world.time.fixedDeltaTime);
    }
};

// Two triangles: a 2 x 2 square in the xz plane, facing +y.
inline eng::MeshPtr SquareMesh() {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

// The same square tilted 45 degrees about z: y = x, facing (-1, 1, 0).
inline eng::MeshPtr RampMesh() {
    auto mesh = SquareMesh();
    for (glm::vec3& p : mesh->positions) p.y = p.x;
    return mesh;
}

// A closed 2 x 2 x 2 cube, for rays that pass in and out.
inline eng::MeshPtr CubeMesh() {
    auto mesh = std::make_shared<eng::Mesh>();
    for (int i = 0; i < 8; ++i) mesh->positions.push_back({i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
    mesh->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return mesh;
}

// The colliders the shape tables use, made at the origin.
enum class TestShape { Box, Sphere, CapsuleY, CapsuleZ, Square, Ramp };

inline eng::Collider& MakeCollider(PhysicsTestWorld& t, TestShape shape) {
    eng::SceneObject& o = t.Make("target");
    switch (shape) {
        case TestShape::Box: {
            auto& box = o.AddComponent<eng::BoxCollider>();
            box.SetSize(glm::vec3(2));
            return box;
        }
        case TestShape::Sphere: return o.AddComponent<eng::SphereCollider>();  // radius 0.5
        case TestShape::CapsuleY: {
            auto& capsule = o.AddComponent<eng::CapsuleCollider>();  // radius 0.5
            capsule.SetHeight(3);
            return capsule;
        }
        case TestShape::CapsuleZ: {
            auto& capsule = o.AddComponent<eng::CapsuleCollider>();
            capsule.SetDirection(2);
            capsule.SetHeight(4);
            return capsule;
        }
        case TestShape::Square: {
            auto& mesh = o.AddComponent<eng::MeshCollider>();
            mesh.SetMesh(SquareMesh());
            return mesh;
        }
        case TestShape::Ramp: {
            auto& mesh = o.AddComponent<eng::MeshCollider>();
            mesh.SetMesh(RampMesh());
            return mesh;
        }
    }
    return o.AddComponent<eng::BoxCollider>();
}
