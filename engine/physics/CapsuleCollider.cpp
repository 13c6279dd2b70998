/*
 * Works out the capsule's world-space shape afresh on each call, so the setters only store a value
 * and raise the shape version.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace eng {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const { return Scaled(radius_, height_, direction_, transform().lossyScale()); }

ColliderShape CapsuleCollider::Scaled(float radius, float height, int axis, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = axis;
    // The modulo picks the two axes across the long one: axis 1 gives 2 and 0, so radius 0.5 under
    // scale (1, 2, 3) becomes 1.5.
    shape.radius = radius * glm::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    shape.height = glm::max(height * s[axis], 2.0f * shape.radius);
    return shape;
}

}  // namespace eng
