// BoxCollider: a box around the collider's center, `size` along the object's local axes.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    ColliderShape shape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace eng
