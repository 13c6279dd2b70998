#include "engine/physics/CharacterController.h"

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBackend.h"

namespace eng {
namespace {

// One sweep for the move and a few more to slide along what it hit (a corner takes two).
constexpr int kMaxSweeps = 4;
constexpr float kMinMove = 1e-5f;

}  // namespace

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

ColliderShape CharacterController::shape() const {
    return CapsuleCollider::Scaled(radius_, height_, 1, transform().lossyScale());
}

uint8_t CharacterController::Move(const glm::vec3& motion) {
    flags_ = None;
    PhysicsBackend* physics = PhysicsBackend::Of(world());
    const ColliderShape capsule = shape();
    const glm::vec3 axis = transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 reach = axis * glm::max(capsule.height * 0.5f - capsule.radius, 0.0f);
    const float minGroundUp = glm::cos(glm::radians(slopeLimit));

    const glm::vec3 start = worldCenter();
    glm::vec3 at = start;
    glm::vec3 left = motion;
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        const float distance = glm::length(left);
        if (distance < kMinMove) break;
        const glm::vec3 direction = left / distance;
        RaycastHit hit;
        if (!physics || !physics->SweepCapsule(at - reach, at + reach, capsule.radius, direction, distance + skinWidth,
                                               Physics::kAllLayers, this, &hit)) {
            at += left;
            break;
        }
        // Go up to the surface, then step back off it by the skin along its normal: this
        // keeps the gap even when the capsule arrives at a slant, and backs it out when it
        // started closer than the skin.
        const float travel = glm::min(hit.distance, distance);
        at += direction * travel + hit.normal * skinWidth;
        left = direction * (distance - travel);

        if (hit.normal.y >= minGroundUp) {
            // Ground: it ends the fall, and the stride follows its slope without losing
            // length, so that walking uphill is not slowed by the gravity pressing down.
            flags_ |= Below;
            left.y = -(hit.normal.x * left.x + hit.normal.z * left.z) / hit.normal.y;
            continue;
        }
        glm::vec3 slideNormal = hit.normal;
        if (hit.normal.y <= -minGroundUp) {
            flags_ |= Above;
        } else {
            // A wall or a too-steep slope: slide along it sideways but never climb it.
            flags_ |= Sides;
            const glm::vec3 flat(hit.normal.x, 0.0f, hit.normal.z);
            if (glm::dot(flat, flat) > 1e-8f) slideNormal = glm::normalize(flat);
        }
        const float into = glm::dot(left, slideNormal);
        if (into < 0.0f) left -= into * slideNormal;
    }
    transform().SetPosition(transform().position() + (at - start));
    return flags_;
}

}  // namespace eng
