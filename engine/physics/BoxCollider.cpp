#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // A box is symmetric, so a mirrored box is the same box.
    s.halfExtents = glm::abs(size_ * transform().lossyScale()) * 0.5f;
    return s;
}

}  // namespace eng
