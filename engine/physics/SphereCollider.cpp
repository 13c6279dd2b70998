/*
 * The largest absolute axis scales the radius: 0.5 under (1, -3, 2) becomes 1.5, so a mirrored
 * axis counts at full size.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_ * glm::max(scale.x, glm::max(scale.y, scale.z));
    return s;
}

}  // namespace eng
