/*
 * Registers the collider with the world's physics backend on enable and removes it on disable,
 * doing nothing when there is no backend. The setters only store a value and raise the shape
 * version. Body lookup and bounds are computed from the current transforms on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at this object, and a body that is inactive or disabled is passed over in
    // favour of one further up.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* body = t->sceneObject().GetComponent<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    const ColliderShape s = shape();
    const glm::mat3 turn = glm::mat3_cast(transform().rotation());
    // A box turned by `turn` reaches |turn| * halfExtents along the world axes.
    glm::mat3 reach = turn;
    for (int i = 0; i < 3; ++i) reach[i] = glm::abs(turn[i]);

    glm::vec3 mid = worldCenter();
    glm::vec3 half{0.0f};
    switch (s.kind) {
        case ColliderShape::Kind::Box: half = reach * s.halfExtents; break;
        case ColliderShape::Kind::Sphere: half = glm::vec3(s.radius); break;
        case ColliderShape::Kind::Capsule: {
            const float segment = glm::max(s.height * 0.5f - s.radius, 0.0f);
            // The caps add the radius on every axis: an upright capsule of height 4 and radius 1
            // has segment 1 and half (1, 2, 1).
            half = reach[s.axis] * segment + glm::vec3(s.radius);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh || s.mesh->positions.empty()) return {mid, mid};
            const Bounds local = s.mesh->bounds();
            // The centre keeps the scale's signs so a mirrored mesh shifts correctly; the half
            // size drops them to stay non-negative.
            mid += turn * (local.center() * s.scale);
            half = reach * glm::abs(local.size() * 0.5f * s.scale);
            break;
        }
    }
    return {mid - half, mid + half};
}

void Collider::OnEnable() {
    if (PhysicsBackend* physics = PhysicsBackend::Of(world())) physics->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsBackend* physics = PhysicsBackend::Of(world())) physics->RemoveCollider(*this);
}

}  // namespace eng
