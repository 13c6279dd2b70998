// Collider: the shape a scene object has for physics, ray casts and pointer presses. A collider
// follows its transform, scale included. A solid collider blocks bodies and characters and
// reports OnCollisionEnter; a trigger blocks nothing and reports OnTriggerEnter / Stay / Exit.
// Colliders join the world's physics backend while they are active and enabled.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

class Rigidbody;

// A collider's shape in world units. It sits at Collider::worldCenter(), turned by the
// transform's rotation; scale is already applied.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.0f};  // Box
    float radius = 0.0f;          // Sphere, Capsule
    float height = 0.0f;          // Capsule: end to end, both caps included
    int axis = 1;                 // Capsule: its long axis, 0 = x, 1 = y, 2 = z
    const Mesh* mesh = nullptr;   // Mesh: triangles in the mesh's own units...
    glm::vec3 scale{1.0f};        // ...stretched by this, signs included

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Where the shape sits relative to the object's origin, in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The enabled Rigidbody on this object or the nearest parent that has one; null means
    // the collider is static.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape shape() const = 0;
    glm::vec3 worldCenter() const { return transform().TransformPoint(center_); }
    // An axis-aligned box around the collider in world space.
    Bounds bounds() const;

    // Grows whenever a setting that shapes the collider changes; transform changes are
    // tracked by Transform::changeStamp instead.
    uint32_t shapeVersion() const { return shapeVersion_; }

protected:
    void ShapeChanged() { ++shapeVersion_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    uint32_t shapeVersion_ = 1;
};

}  // namespace eng
