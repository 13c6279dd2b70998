/*
 * Forces change the velocity at once, while torques queue up in motion_ until the backend collects
 * them with TakePendingMotion, since they still have to be weighed by the inertia.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBackend.h"

namespace eng {

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // A mass of zero or less is refused in every mode, even those that never divide by it.
    if (isKinematic || mass <= 0.0f) return;
    const float step = world().time.fixedDeltaTime;
    switch (mode) {
        // With force 10, mass 2 and a step of 0.02 this adds 0.1; the same force as an Impulse
        // adds 5.
        case ForceMode::Force: velocity += force * (step / mass); break;
        case ForceMode::Acceleration: velocity += force * step; break;
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    const float step = world().time.fixedDeltaTime;
    switch (mode) {
        case ForceMode::Force: motion_.torqueImpulse += torque * step; break;
        case ForceMode::Acceleration: motion_.angularVelocityChange += torque * step; break;
        case ForceMode::Impulse: motion_.torqueImpulse += torque; break;
        case ForceMode::VelocityChange: motion_.angularVelocityChange += torque; break;
    }
}

Rigidbody::PendingMotion Rigidbody::TakePendingMotion() {
    // Copied, then reset, so that each request is handed out once.
    PendingMotion taken = motion_;
    motion_ = {};
    return taken;
}

void Rigidbody::OnEnable() {
    if (PhysicsBackend* physics = PhysicsBackend::Of(world())) physics->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsBackend* physics = PhysicsBackend::Of(world())) physics->RemoveRigidbody(*this);
}

}  // namespace eng
