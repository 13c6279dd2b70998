// PhysicsBackend: what the engine needs from a physics engine. Colliders and bodies join it
// while they are active and enabled, game code queries it through Physics, and it routes
// pointer presses to the colliders under them. A world has at most one, added as a system;
// the one in engine/backend runs Bullet.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/physics/PointerRouter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsBackend : public WorldSystem {
public:
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    // The backend of `world`, or null when it runs without physics.
    static PhysicsBackend* Of(const World& world) { return world.GetSystem<PhysicsBackend>(); }

    // A component joins when it becomes active and enabled and leaves when it stops being
    // either. Leaving delivers the trigger exits it owes at once, while it still exists.
    virtual void AddCollider(Collider& collider) = 0;
    virtual void RemoveCollider(Collider& collider) = 0;
    virtual void AddRigidbody(Rigidbody& body) = 0;
    virtual void RemoveRigidbody(Rigidbody& body) = 0;

    // `direction` of the ray is unit length. See Physics.h for the rules.
    virtual bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                         RaycastHit* hit) = 0;
    virtual int RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                           std::vector<RaycastHit>& hits) = 0;
    // Sweeps a capsule (its cap centres at `a` and `b`) along the unit `direction`: the first
    // solid collider it would touch, other than `ignore`. Triggers are never hit.
    virtual bool SweepCapsule(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& direction,
                              float maxDistance, uint32_t layerMask, const Collider* ignore, RaycastHit* hit) = 0;

    glm::vec3 gravity = kDefaultGravity;
    PointerRouter& pointerRouter() { return pointers_; }

    void AfterInput(World& world) final { pointers_.Update(world, *this); }

private:
    PointerRouter pointers_;
};

}  // namespace eng
