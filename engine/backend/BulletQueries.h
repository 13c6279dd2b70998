// BulletQueries: the callbacks through which the Bullet backend casts rays and sweeps shapes.
// They turn Bullet's hits into ours, skip what the query does not look for, and fix what
// Bullet reports loosely (convex ray precision, normals on scaled meshes).
#pragma once

#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/backend/BulletRecords.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace eng::bullet {

// What a query looks for.
struct QueryFilter {
    uint32_t layerMask;
    QueryTriggers triggers;
    const Collider* ignore;

    bool Accepts(const ColliderRecord* record) const;
    // Before any shape is tested: a body's colliders can only be told apart once one is hit.
    bool MayAccept(const btBroadphaseProxy* proxy) const;
};

// The nearest hit, or with `all` every collider hit (its nearest point each), unsorted.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    // `ray` has a unit direction; `length` is the distance Bullet is asked to cast.
    RayCallback(const QueryFilter& filter, const Ray& ray, float length, RaycastHit* nearest,
                std::vector<RaycastHit>* all);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

private:
    QueryFilter filter_;
    Ray ray_;
    float length_;
    RaycastHit* nearest_;
    std::vector<RaycastHit>* all_;
};

// The first hit of a convex shape swept along a unit direction over `length`.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const QueryFilter& filter, const glm::vec3& direction, float length, RaycastHit* hit);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
    bool found() const { return found_; }

private:
    QueryFilter filter_;
    glm::vec3 direction_;
    float length_;
    RaycastHit* hit_;
    bool found_ = false;
};

}  // namespace eng::bullet
