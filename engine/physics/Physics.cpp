/*
 * Forwards each call to the current world's backend, looked up afresh every time, so nothing is
 * cached when worlds change. Without a world or a backend, queries find nothing and a new gravity
 * is dropped.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBackend.h"

namespace eng::Physics {
namespace {

PhysicsBackend* Backend() { return World::HasCurrent() ? PhysicsBackend::Of(World::Current()) : nullptr; }

}  // namespace

bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers) {
    PhysicsBackend* physics = Backend();
    return physics && physics->Raycast(ray, maxDistance, layerMask, triggers, hit);
}

int RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits,
               QueryTriggers triggers) {
    // Cleared before the backend check, so that old hits never survive beside a count of 0.
    hits.clear();
    PhysicsBackend* physics = Backend();
    return physics ? physics->RaycastAll(ray, maxDistance, layerMask, triggers, hits) : 0;
}

glm::vec3 gravity() {
    PhysicsBackend* physics = Backend();
    return physics ? physics->gravity : PhysicsBackend::kDefaultGravity;
}

void SetGravity(const glm::vec3& gravity) {
    if (PhysicsBackend* physics = Backend()) physics->gravity = gravity;
}

}  // namespace eng::Physics
