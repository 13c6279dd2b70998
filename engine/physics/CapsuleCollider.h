// CapsuleCollider: a cylinder with round caps along one of the object's local axes. `height`
// is end to end, caps included, so it never gets shorter than the two caps.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int axis);

    ColliderShape shape() const override;

    // A capsule's shape under `scale`: the length follows the long axis and the radius the
    // larger of the other two. The character controller's capsule is measured the same way.
    static ColliderShape Scaled(float radius, float height, int axis, const glm::vec3& scale);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace eng
