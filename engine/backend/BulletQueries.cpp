/*
 * Decides which colliders a ray or sweep may report and turns Bullet's results into RaycastHit
 * values. Filtering happens twice: needsCollision applies MayAccept to a whole Bullet object
 * before its shape is tested, then addSingleResult finds the collider that was struck and applies
 * Accepts to it. The fraction kept in m_closestHitFraction and returned to Bullet limits how far
 * along the path it goes on looking, so a refused hit hands it back unchanged.
 */
#include "engine/backend/BulletQueries.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/backend/BulletMath.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace eng::bullet {
namespace {

// Our hit from Bullet's: the normal in world space, unit length and facing the caster.
RaycastHit MakeHit(const ColliderRecord& record, const btCollisionObject* object, int part, glm::vec3 normal,
                   bool normalInWorldSpace, const glm::vec3& direction) {
    if (!normalInWorldSpace) normal = ToGlm(object->getWorldTransform().getBasis() * ToBullet(normal));
    normal = glm::normalize(normal);
    // Hitting the back of a surface gives a normal along the cast, so it is flipped to face the
    // caster.
    if (glm::dot(normal, direction) > 0.0f) normal = -normal;
    RaycastHit hit;
    hit.normal = normal;
    hit.collider = record.collider;
    hit.sceneObject = &record.collider->sceneObject();
    // For a body `part` is a child index, not a triangle, so only mesh colliders pass it on.
    hit.triangleIndex = record.built.kind == ColliderShape::Kind::Mesh ? part : -1;
    return hit;
}

// A ray hit on a scaled mesh comes with the unscaled triangle's normal, turned but not
// scaled: wrong under uneven or mirrored scale. Normals scale by the inverse of the scale.
glm::vec3 ScaledMeshNormal(const ColliderRecord& record, const btCollisionObject* object, const glm::vec3& normal) {
    const btMatrix3x3& basis = object->getWorldTransform().getBasis();
    // The basis is a pure rotation, so its transpose undoes it and the scale is divided out along
    // the mesh's own axes. With scale (2, 1, 1), a normal of (0.71, 0.71, 0) becomes (0.35, 0.71,
    // 0), which MakeHit brings to unit length. No scale is near zero here, as MakeBulletShape
    // gives flat meshes an empty shape.
    const glm::vec3 unscaled = ToGlm(basis.transpose() * ToBullet(normal));
    return ToGlm(basis * ToBullet(unscaled / record.built.scale));
}

}  // namespace

bool QueryFilter::Accepts(const ColliderRecord* record) const {
    if (!record || record->collider == ignore || !record->collider->IsAlive()) return false;
    if (record->collider->isTrigger() && triggers == QueryTriggers::Ignore) return false;
    return (layerMask & Physics::LayerBit(record->collider->sceneObject().layer())) != 0;
}

bool QueryFilter::MayAccept(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The user index must be checked before the cast, since a body's user pointer does not point
    // at a ColliderRecord.
    return object->getUserIndex() == kBodyObject ||
           Accepts(static_cast<const ColliderRecord*>(object->getUserPointer()));
}

RayCallback::RayCallback(const QueryFilter& filter, const Ray& ray, float length, RaycastHit* nearest,
                         std::vector<RaycastHit>* all)
    : filter_(filter), ray_(ray), length_(length), nearest_(nearest), all_(all) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the default cast is off by millimetres
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return RayResultCallback::needsCollision(proxy) && filter_.MayAccept(proxy);
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // Without shape info the part is -1, for which RecordOf finds no collider in a body, and
    // Accepts refuses the null record.
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* record = RecordOf(result.m_collisionObject, part);
    if (!filter_.Accepts(record)) return m_closestHitFraction;
    glm::vec3 normal = ToGlm(result.m_hitNormalLocal);
    if (normalInWorldSpace && record->shape->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE)
        normal = ScaledMeshNormal(*record, result.m_collisionObject, normal);
    RaycastHit hit = MakeHit(*record, result.m_collisionObject, part, normal, normalInWorldSpace, ray_.direction);
    // The fraction runs over the whole cast: 0.25 of a length of 40 is a distance of 10.
    hit.distance = float(result.m_hitFraction) * length_;
    hit.point = ray_.GetPoint(hit.distance);
    if (all_) {
        // A mesh reports every triangle the ray crosses; keep each collider's nearest.
        const auto same =
            std::find_if(all_->begin(), all_->end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == all_->end())
            all_->push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
        // Leaving the fraction alone keeps the ray at full length, so colliders behind this one
        // are still reported.
        return m_closestHitFraction;
    }
    // Shortening the ray to this hit makes Bullet pass over what lies farther away. The collision
    // object is what hasHit() looks at, so a caller that gave no `nearest` can still learn that
    // something was hit.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    if (nearest_) *nearest_ = hit;
    return result.m_hitFraction;
}

SweepCallback::SweepCallback(const QueryFilter& filter, const glm::vec3& direction, float length, RaycastHit* hit)
    : filter_(filter), direction_(direction), length_(length), hit_(hit) {}

bool SweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return ConvexResultCallback::needsCollision(proxy) && filter_.MayAccept(proxy);
}

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* record = RecordOf(result.m_hitCollisionObject, part);
    // Only a strictly nearer hit replaces the last one, so on a tie the first reported stays.
    if (!filter_.Accepts(record) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    found_ = true;
    if (hit_) {
        *hit_ = MakeHit(*record, result.m_hitCollisionObject, part, ToGlm(result.m_hitNormalLocal), normalInWorldSpace,
                        direction_);
        hit_->distance = float(result.m_hitFraction) * length_;
        hit_->point = ToGlm(result.m_hitPointLocal);  // Bullet gives it in world space despite the name
    }
    return result.m_hitFraction;
}

}  // namespace eng::bullet
