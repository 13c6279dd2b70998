// CharacterController: an upright capsule that game code walks around with Move. Physics
// never pushes it; each Move sweeps the capsule through the solid colliders and slides it
// along whatever it meets, so it stops at walls, walks up slopes no steeper than slopeLimit
// and stands on the ground. Triggers see it like any other collider; it is never a trigger.
// Move it down a little every frame (gravity) so that isGrounded stays true while it stands.
#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace eng {

class CharacterController : public Collider {
public:
    enum CollisionFlags : uint8_t { None = 0, Sides = 1 << 0, Above = 1 << 1, Below = 1 << 2 };

    float slopeLimit = 45.0f;  // degrees: anything steeper is a wall
    float skinWidth = 0.02f;   // gap kept to surfaces, so that the next sweep starts clear of them

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    // Moves by `motion` (world units) as far as the world allows; returns what it touched.
    uint8_t Move(const glm::vec3& motion);
    uint8_t collisionFlags() const { return flags_; }
    bool isGrounded() const { return (flags_ & Below) != 0; }

    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    uint8_t flags_ = None;
};

}  // namespace eng
