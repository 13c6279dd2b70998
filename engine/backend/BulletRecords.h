// The Bullet backend's record of each collider and rigid body it simulates, shared by its
// simulation and its queries. Bullet objects point back at these through their user pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng::bullet {

// A Bullet object's user index says what its user pointer points at.
enum ObjectKind : int { kColliderObject = 0, kBodyObject = 1 };

struct BodyRecord;

// One collider in the simulation.
struct ColliderRecord {
    Collider* collider = nullptr;
    bool character = false;
    bool placed = false;         // has a Bullet shape, in an object of its own or in a body
    BodyRecord* body = nullptr;  // its attached rigidbody, also when not part of it (triggers, meshes)
    bool inCompound = false;     // part of the body rather than an object of its own
    ColliderShape built;         // what the Bullet shape was made from
    uint32_t version = 0;        // the collider's shapeVersion then
    uint64_t stamp = 0;          // the transform's changeStamp when last pushed
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;    // unless in a compound
    btBvhTriangleMeshShape* triangles = nullptr;  // a mesh collider's shared tree
};

// One rigid body: a compound of its solid primitive colliders.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> object;
    std::vector<ColliderRecord*> colliders;  // those in the compound
    bool dirty = true;                       // its make-up changed: rebuild it before the next use
    bool inWorld = false;
    // What it was built from, to notice when game code changes them.
    bool kinematic = false;
    bool useGravity = true;
    float mass = 0.0f;
    uint64_t stamp = 0;
    bool wasAwake = false;
    glm::vec3 velocity{0.0f};  // as last written back, to notice game changes
    glm::vec3 angularVelocity{0.0f};
    glm::vec3 torqueImpulse{0.0f};  // taken from the Rigidbody for this step
    glm::vec3 angularVelocityChange{0.0f};
};

// The collider a contact or hit is about: a body's colliders are told apart by child index.
inline ColliderRecord* RecordOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() != kBodyObject) return static_cast<ColliderRecord*>(object->getUserPointer());
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderRecord*>(compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace eng::bullet
