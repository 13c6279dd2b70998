// Rigidbody: puts its object under physics. The solid box, sphere and capsule colliders on
// the object and its children make up the body. A dynamic body is moved by the simulation,
// which writes its pose back to the transform after every fixed step; a kinematic body goes
// where game code puts it (its transform, or MovePosition / MoveRotation) and pushes dynamic
// bodies out of its way. The centre of mass is the object's origin.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace eng {

enum class ForceMode : uint8_t {
    Force,           // spread over one fixed step, divided by the mass
    Acceleration,    // spread over one fixed step, whatever the mass
    Impulse,         // all at once, divided by the mass
    VelocityChange,  // all at once, whatever the mass
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // each step the velocity is divided by 1 + drag * dt
    float angularDrag = 0.05f;  // the same for the spin
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};         // world units per second
    glm::vec3 angularVelocity{0.0f};  // radians per second about the world axes

    // A push through the body's centre, in world space. It shows in `velocity` at once; a
    // kinematic body ignores it.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A twist about the world axes; it shows in `angularVelocity` after the next fixed step,
    // once the body's inertia has weighed it.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Where to be at the next fixed step. A kinematic body travels there, so the bodies it
    // meets on the way feel its speed; a dynamic body is put there.
    void MovePosition(const glm::vec3& position) { motion_.position = position; }
    void MoveRotation(const glm::quat& rotation) { motion_.rotation = rotation; }
    // The simulation has put the body to rest: it has barely moved for a while and costs
    // nothing until something touches or pushes it. A kinematic body never sleeps.
    bool IsSleeping() const { return sleeping_; }
    // For the physics backend, after each fixed step.
    void SetSleeping(bool sleeping) { sleeping_ = sleeping; }

    // What game code asked for since the last fixed step; the physics backend takes it
    // at each step.
    struct PendingMotion {
        std::optional<glm::vec3> position;
        std::optional<glm::quat> rotation;
        glm::vec3 torqueImpulse{0.0f};          // to be divided by the inertia
        glm::vec3 angularVelocityChange{0.0f};  // to be added as it is
    };
    PendingMotion TakePendingMotion();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PendingMotion motion_;
    bool sleeping_ = false;
};

}  // namespace eng
