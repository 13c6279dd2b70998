// SphereCollider: a ball around the collider's center. Under uneven scale it takes the
// largest axis, so it always covers the object it was sized for.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
