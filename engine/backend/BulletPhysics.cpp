/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies, and answers ray and
 * capsule queries from it. Adding a component only makes a record; Sync, which runs in every fixed
 * step and before a query is cast, builds the shapes and pushes poses that changed. A step takes
 * requested motion, syncs, sets velocities, runs Bullet, writes the results back to the scene, and
 * only then gathers touching pairs and delivers them. Change stamps and copies of the last seen
 * settings, held in the records, tell changes made by the game from those Bullet made itself.
 */
#include "engine/backend/BulletPhysics.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/backend/BulletMath.h"
#include "engine/backend/BulletQueries.h"
#include "engine/backend/BulletRecords.h"
#include "engine/backend/BulletShapes.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng::bullet {
namespace {

// Contact points closer than this count as touching. Bullet keeps points up to 2 cm apart
// for its own use; counting those would start triggers before anything overlaps.
constexpr float kTouchDistance = 1e-3f;

// Who meets whom in the broadphase. Static scenery has nothing to say to static scenery or to
// kinematic things, which never push each other; triggers meet everything.
struct Filter {
    // Bullet pairs two objects only if each one's mask contains the other's group, so a rule left
    // out on one side is enough to keep them apart.
    int group;
    int mask;
};
constexpr Filter kStatic{btBroadphaseProxy::StaticFilter,
                         btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger};
constexpr Filter kDynamic{btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter};
constexpr Filter kKinematic{btBroadphaseProxy::KinematicFilter,
                            btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::SensorTrigger};
constexpr Filter kTrigger{btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter};
constexpr Filter kNothing{0, 0};  // a body without colliders: it falls, but meets nothing

// Solid primitives make up their body; triggers, meshes and characters keep their own object.
bool JoinsBody(const ColliderRecord& r) {
    // A collider that fails this test still keeps its body in the record, but gets a collision
    // object of its own and adds nothing to the body's inertia.
    return r.body && !r.character && !r.collider->isTrigger() && r.built.kind != ColliderShape::Kind::Mesh;
}

btTransform ColliderPose(const Collider& c) { return ToBullet(c.worldCenter(), c.transform().rotation()); }
btTransform BodyPose(const Rigidbody& rb) { return ToBullet(rb.transform().position(), rb.transform().rotation()); }

bool SameOwner(const ColliderRecord& a, const ColliderRecord& b) {
    // Colliders of one body never report touching each other. The null test matters: without it,
    // two colliders that have no body would count as having the same owner.
    return &a.collider->sceneObject() == &b.collider->sceneObject() || (a.body && a.body == b.body);
}

// This is the volume of the bounding box, so a ball of radius 0.5 counts as about 1 rather than
// 0.52. Only the shares between children matter, and the floor keeps their total above zero for
// the division in Inertia.
float Volume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    return std::max(float(size.x() * size.y() * size.z()), 1e-9f);
}

// Inertia of the compound about the body's origin: each child's own, weighted by its share of
// the volume and moved out by the parallel axis rule. Good enough for toys and props.
btVector3 Inertia(const btCompoundShape& compound, float mass) {
    const int n = compound.getNumChildShapes();
    // A solid ball has inertia 0.4 * m * r * r, which for a radius of 0.5 is 0.1 * m.
    if (n == 0) return btVector3(1, 1, 1) * (0.1f * mass);  // a ball one unit across
    float total = 0.0f;
    for (int i = 0; i < n; ++i) total += Volume(*compound.getChildShape(i));
    btVector3 inertia(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const btCollisionShape& child = *compound.getChildShape(i);
        const float share = mass * Volume(child) / total;
        btVector3 own;
        child.calculateLocalInertia(share, own);
        const btVector3 d = compound.getChildTransform(i).getOrigin();
        const btVector3 d2 = d * d;
        // For example, a share of 2 whose centre lies 3 along x adds 2 * 9 = 18 about y and about
        // z, and nothing about x.
        inertia += own + share * btVector3(d2.y() + d2.z(), d2.x() + d2.z(), d2.x() + d2.y());
    }
    return inertia;
}

class BulletPhysics final : public PhysicsBackend {
public:
    explicit BulletPhysics(World& world) {
        world_.setForceUpdateAllAabbs(false);  // static things are updated when they move
        ApplyGravity();
        // These calls only make records. Shapes and bodies enter Bullet at the first Sync, when
        // each collider can find its body whatever order the two were added in.
        for (Rigidbody* rb : world.scene.FindObjectsOfType<Rigidbody>()) AddRigidbody(*rb);
        for (Collider* c : world.scene.FindObjectsOfType<Collider>()) AddCollider(*c);
    }

    // The records are destroyed before world_, which holds plain pointers to their objects, so
    // everything has to leave the world here. Colliders go first because Unplace also edits the
    // compound of their body.
    ~BulletPhysics() override {
        for (auto& r : colliders_) Unplace(*r);
        for (auto& b : bodies_)
            if (b->inWorld) world_.removeRigidBody(b->object.get());
    }

    void AddCollider(Collider& collider) override {
        if (recordOfCollider_.contains(&collider)) return;  // taken in at start and then enabled
        auto r = std::make_unique<ColliderRecord>();
        r->collider = &collider;
        r->character = dynamic_cast<CharacterController*>(&collider) != nullptr;
        recordOfCollider_[&collider] = r.get();
        colliders_.push_back(std::move(r));
        attachmentsDirty_ = true;
    }

    void RemoveCollider(Collider& collider) override {
        const auto it = recordOfCollider_.find(&collider);
        if (it == recordOfCollider_.end()) return;
        ColliderRecord* r = it->second;
        // Unplace needs the record and its body, so it comes before the record is erased.
        Unplace(*r);
        recordOfCollider_.erase(it);
        std::erase_if(colliders_, [&](const auto& p) { return p.get() == r; });
        // Last: the exit hooks may do anything, and see the world without it.
        contacts_.Forget(collider);
    }

    void AddRigidbody(Rigidbody& rb) override {
        if (recordOfBody_.contains(&rb)) return;
        auto b = std::make_unique<BodyRecord>();
        b->rigidbody = &rb;
        b->compound = std::make_unique<btCompoundShape>();
        // There is no motion state, so poses are set and read directly on the object. The mass of
        // 1 and the empty shape only stand in until RebuildBody sets the real ones.
        b->object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &empty_));
        b->object->setUserPointer(b.get());
        // The user index says which kind of record the user pointer leads to: a BodyRecord here, a
        // ColliderRecord for objects made in Place.
        b->object->setUserIndex(kBodyObject);
        b->velocity = rb.velocity;
        b->angularVelocity = rb.angularVelocity;
        recordOfBody_[&rb] = b.get();
        bodies_.push_back(std::move(b));
        attachmentsDirty_ = true;
    }

    void RemoveRigidbody(Rigidbody& rb) override {
        const auto it = recordOfBody_.find(&rb);
        if (it == recordOfBody_.end()) return;
        BodyRecord* b = it->second;
        // Its colliders stay and become static (or join a body further up) at the next sync.
        for (auto& r : colliders_)
            if (r->body == b) Unplace(*r);
        if (b->inWorld) world_.removeRigidBody(b->object.get());
        recordOfBody_.erase(it);
        std::erase_if(bodies_, [&](const auto& p) { return p.get() == b; });
        attachmentsDirty_ = true;
    }

    // The order matters. Requested moves change transforms, so they come before Sync; Sync gives
    // bodies their current shape and mass before velocities are set; and Deliver is last because
    // contact hooks may add or remove things, which would upset the loops over records and
    // manifolds.
    void FixedStep(World&, float dt) override {
        TakePendingMotion();
        Sync();
        PrepareBodies(dt);
        world_.stepSimulation(dt, 0);  // 0: exactly one step of dt
        WriteBack();
        GatherContacts();
        contacts_.Deliver();
    }

    bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                 RaycastHit* hit) override {
        // The direction must not be zero, as it is scaled to length 1 here. Distances along the
        // ray are then in world units.
        const Ray unit{ray.origin, glm::normalize(ray.direction)};
        RaycastHit nearest;
        RayCallback callback({layerMask, triggers, nullptr}, unit, RayLength(maxDistance), &nearest, nullptr);
        if (!CastRay(unit, RayLength(maxDistance), callback)) return false;
        // On a miss the caller's hit is left as it was.
        if (hit) *hit = nearest;
        return true;
    }

    int RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                   std::vector<RaycastHit>& hits) override {
        hits.clear();
        const Ray unit{ray.origin, glm::normalize(ray.direction)};
        RayCallback callback({layerMask, triggers, nullptr}, unit, RayLength(maxDistance), nullptr, &hits);
        CastRay(unit, RayLength(maxDistance), callback);
        // Bullet reports hits in the order its tree is walked, not by distance. Hits at equal
        // distance may come out in either order.
        std::sort(hits.begin(), hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return int(hits.size());
    }

    bool SweepCapsule(const glm::vec3& a, const glm::vec3& b, float radius, const glm::vec3& direction,
                      float maxDistance, uint32_t layerMask, const Collider* ignore, RaycastHit* hit) override {
        if (maxDistance <= 0.0f) return false;
        Sync();
        // Bullet's capsule lies along y: turn y onto a->b.
        const glm::vec3 span = b - a;
        // Bullet's capsule height is the distance between the centres of its round ends. From (0,
        // 0, 0) to (0, 2, 0) with radius 0.5 the height is 2, the full length 3, and the sweep
        // starts from the middle, (0, 1, 0).
        const float length = glm::length(span);
        // When the two points coincide there is no direction to turn to and the division would
        // fail; the capsule is then a ball, so no turn is needed.
        const glm::quat turn = length > 1e-6f ? glm::quat(glm::vec3(0, 1, 0), span / length) : glm::quat(1, 0, 0, 0);
        btCapsuleShape capsule(radius, length);
        const glm::vec3 from = (a + b) * 0.5f;
        const glm::vec3 dir = glm::normalize(direction);
        SweepCallback callback({layerMask, QueryTriggers::Ignore, ignore}, dir, maxDistance, hit);
        // The same rotation at both ends makes the sweep a pure slide.
        world_.convexSweepTest(&capsule, ToBullet(from, turn), ToBullet(from + dir * maxDistance, turn), callback);
        return callback.found();
    }

private:
    // A negative distance becomes 0, which CastRay answers as a miss, and an infinite one becomes
    // the longest ray allowed, so the end point stays finite.
    static float RayLength(float maxDistance) { return std::clamp(maxDistance, 0.0f, Physics::kMaxRayDistance); }

    bool CastRay(const Ray& unit, float length, RayCallback& callback) {
        if (length <= 0.0f) return false;
        // Moves made since the last step are brought in first, so a query sees the scene as it is
        // now. It comes after the length test, so an empty ray costs nothing.
        Sync();
        world_.rayTest(ToBullet(unit.origin), ToBullet(unit.GetPoint(length)), callback);
        return callback.hasHit();
    }

    BodyRecord* BodyOf(const Collider& c) const {
        Rigidbody* rb = c.attachedRigidbody();
        if (!rb) return nullptr;
        // A body that has no record counts as none. This is what frees colliders during a removal,
        // even if the component can still be reached from them.
        const auto it = recordOfBody_.find(rb);
        return it == recordOfBody_.end() ? nullptr : it->second;
    }

    // Expects a record that is not placed, so callers run Unplace first. The collider ends up
    // either as a child of its body's compound or as a separate object in the world.
    void Place(ColliderRecord& r) {
        const Collider& c = *r.collider;
        r.built = c.shape();
        r.version = c.shapeVersion();
        r.stamp = c.transform().changeStamp();
        if (r.built.kind == ColliderShape::Kind::Mesh)
            r.triangles = meshes_.Acquire(static_cast<const MeshCollider&>(c).mesh());
        r.shape = MakeBulletShape(r.built, r.triangles);
        r.shape->setUserPointer(&r);
        r.body = BodyOf(c);
        // JoinsBody reads the shape kind and the body, so both must be filled in before this.
        r.inCompound = JoinsBody(r);
        r.placed = true;
        if (r.inCompound) {
            // The child's pose is relative to the body's: with the body at x = 5 and the collider
            // at x = 7, neither turned, the child sits at x = 2.
            r.body->compound->addChildShape(BodyPose(*r.body->rigidbody).inverseTimes(ColliderPose(c)), r.shape.get());
            r.body->colliders.push_back(&r);
            // The new child changes the inertia and perhaps the shape in use, so the body is
            // rebuilt when Sync reaches its bodies.
            r.body->dirty = true;
            return;
        }
        Filter filter = kStatic;
        // This is also what a mesh on a moving body gets. Bullet does not move it with the body;
        // PushPose does, when its transform changes.
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (r.character) {
            filter = kKinematic;
            flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        } else if (c.isTrigger()) {
            filter = kTrigger;
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        r.object = std::make_unique<btCollisionObject>();
        r.object->setCollisionShape(r.shape.get());
        r.object->setUserPointer(&r);
        r.object->setUserIndex(kColliderObject);
        r.object->setCollisionFlags(flags);
        // Triggers and characters are checked every step, even beside sleeping bodies.
        if (filter.group != kStatic.group) r.object->setActivationState(DISABLE_DEACTIVATION);
        r.object->setWorldTransform(ColliderPose(c));
        // Adding comes last because Bullet works out the bounding box for the broadphase from the
        // shape and pose at this moment.
        world_.addCollisionObject(r.object.get(), filter.group, filter.mask);
    }

    void Unplace(ColliderRecord& r) {
        // A record that was never placed, or was already taken out, has nothing to undo, so
        // callers need not check.
        if (!r.placed) return;
        if (r.inCompound) {
            r.body->compound->removeChildShape(r.shape.get());
            std::erase(r.body->colliders, &r);
            r.body->dirty = true;
        } else {
            world_.removeCollisionObject(r.object.get());
            r.object.reset();
        }
        // The shape goes before the triangles it was built on are released.
        r.shape.reset();
        if (r.triangles) meshes_.Release(r.triangles);
        r.triangles = nullptr;
        r.body = nullptr;
        r.inCompound = false;
        r.placed = false;
    }

    // Colliders or bodies came or went: find each collider's body again.
    void ResolveAttachments() {
        for (auto& p : colliders_) {
            ColliderRecord& r = *p;
            // Colliders whose body is unchanged stay put, so one addition or removal does not
            // rebuild the others.
            if (r.placed && BodyOf(*r.collider) == r.body) continue;
            Unplace(r);
            Place(r);
        }
    }

    void PushPose(ColliderRecord& r) {
        const Collider& c = *r.collider;
        if (!r.inCompound) {
            r.object->setWorldTransform(ColliderPose(c));
            // The world does not refresh the boxes of resting objects by itself here, so without
            // this the broadphase would keep looking for the collider in its old place.
            world_.updateSingleAabb(r.object.get());
            return;
        }
        // Moving the body moves its colliders' transforms too; only a move within the body
        // changes the compound.
        BodyRecord& b = *r.body;
        const btTransform local = BodyPose(*b.rigidbody).inverseTimes(ColliderPose(c));
        btCompoundShape& compound = *b.compound;
        // The child is found by its shape pointer, because removing a child from a compound can
        // change the indices of the others.
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (compound.getChildShape(i) != r.shape.get()) continue;
            const btTransform& was = compound.getChildTransform(i);
            // Working out the local pose from two world poses leaves rounding noise, and without
            // this tolerance each move of the body would rebuild and wake it. The squared 1e-12
            // stands for a distance of 1e-6; the dot product is taken without its sign because q
            // and -q are the same rotation.
            const bool same = (was.getOrigin() - local.getOrigin()).length2() < 1e-12f &&
                              std::abs(std::abs(was.getRotation().dot(local.getRotation())) - 1.0f) < 1e-6f;
            if (!same) {
                compound.updateChildTransform(i, local);
                b.dirty = true;
            }
            return;
        }
    }

    void RebuildBody(BodyRecord& b) {
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& o = *b.object;
        // Bullet sorts a body into its lists and broadphase groups when it is added, so a change
        // of kind or filter takes a removal and a new addition.
        if (b.inWorld) world_.removeRigidBody(&o);
        b.kinematic = rb.isKinematic;
        b.useGravity = rb.useGravity;
        b.mass = rb.mass;
        const bool empty = b.compound->getNumChildShapes() == 0;
        o.setCollisionShape(empty ? static_cast<btCollisionShape*>(&empty_) : b.compound.get());
        o.setWorldTransform(BodyPose(rb));
        // With both poses equal, Bullet does not take a jump to a new place for movement.
        o.setInterpolationWorldTransform(o.getWorldTransform());
        // Read before setMassProps, which changes the static flag itself; the whole set is written
        // back afterwards.
        int flags =
            o.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (b.kinematic) {
            o.setMassProps(0.0f, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // mass 0 made it static; kinematic is not
            o.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // Bullet treats a mass of 0 as an object that cannot move, so a dynamic body always
            // gets at least a tiny one.
            const float mass = std::max(rb.mass, 1e-4f);
            o.setMassProps(mass, Inertia(*b.compound, mass));
            o.forceActivationState(ACTIVE_TAG);
            o.activate(true);
        }
        o.setCollisionFlags(flags);
        // Set before addRigidBody, which gives the body the world's gravity unless this flag is
        // on.
        o.setFlags(b.useGravity ? o.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Turns the new inertia into world axes, which PrepareBodies needs to convert torque
        // impulses into spin.
        o.updateInertiaTensor();
        const Filter filter = empty ? kNothing : b.kinematic ? kKinematic : kDynamic;
        world_.addRigidBody(&o, filter.group, filter.mask);
        // The flag only stops Bullet from giving new gravity; a body that had some before would
        // keep it without this.
        if (!b.useGravity) o.setGravity(btVector3(0, 0, 0));
        b.inWorld = true;
        b.dirty = false;
        b.stamp = rb.transform().changeStamp();
    }

    // Brings Bullet up to date with the scene: cheap when nothing moved, as each collider
    // costs a comparison of two numbers.
    void Sync() {
        // This runs before the loops because PushPose expects every collider to be placed, and
        // fresh records have no shape yet.
        if (attachmentsDirty_) {
            attachmentsDirty_ = false;
            ResolveAttachments();
        }
        for (auto& p : colliders_) {
            ColliderRecord& r = *p;
            const Collider& c = *r.collider;
            const uint64_t stamp = c.transform().changeStamp();
            if (c.shapeVersion() == r.version && stamp == r.stamp) continue;
            r.stamp = stamp;
            // A new size or scale needs a new Bullet shape; a move only a new pose.
            if (c.shapeVersion() != r.version || c.shape() != r.built) {
                Unplace(r);
                Place(r);
            } else {
                PushPose(r);
            }
        }
        // Bodies come after colliders, so that several collider changes on one body lead to a
        // single rebuild here.
        for (auto& p : bodies_) {
            BodyRecord& b = *p;
            if (b.dirty) {
                RebuildBody(b);
                continue;
            }
            const uint64_t stamp = b.rigidbody->transform().changeStamp();
            // WriteBack stores the stamp of the moves it makes, so a difference here means
            // something else moved the body.
            if (stamp == b.stamp) continue;
            b.stamp = stamp;
            btRigidBody& o = *b.object;
            o.setWorldTransform(BodyPose(*b.rigidbody));
            // A kinematic body keeps its last pose for interpolation, from which Bullet
            // works out its speed; a dynamic one was simply put somewhere else.
            if (!b.kinematic) {
                o.setInterpolationWorldTransform(o.getWorldTransform());
                o.activate(true);
            }
            world_.updateSingleAabb(&o);
        }
    }

    // Sets the transforms and leaves it to Sync to notice and pass them on. The impulses are
    // overwritten in each step, so one request acts once, and one made on a kinematic body is
    // dropped.
    void TakePendingMotion() {
        for (auto& p : bodies_) {
            BodyRecord& b = *p;
            Rigidbody::PendingMotion motion = b.rigidbody->TakePendingMotion();
            if (motion.position) b.rigidbody->transform().SetPosition(*motion.position);
            if (motion.rotation) b.rigidbody->transform().SetRotation(*motion.rotation);
            b.torqueImpulse = motion.torqueImpulse;
            b.angularVelocityChange = motion.angularVelocityChange;
        }
    }

    void ApplyGravity() {
        world_.setGravity(ToBullet(gravity));  // this skips sleeping bodies, hence the loop
        for (auto& b : bodies_)
            if (b->inWorld && !b->kinematic && b->useGravity) {
                b->object->setGravity(ToBullet(gravity));
                b->object->activate(true);
            }
        appliedGravity_ = gravity;
    }

    void PrepareBodies(float dt) {
        if (gravity != appliedGravity_) ApplyGravity();
        for (auto& p : bodies_) {
            BodyRecord& b = *p;
            const Rigidbody& rb = *b.rigidbody;
            // The record holds the settings of the last rebuild, so the game can change these
            // fields directly without telling the backend.
            if (rb.isKinematic != b.kinematic || rb.mass != b.mass || rb.useGravity != b.useGravity) RebuildBody(b);
            btRigidBody& o = *b.object;
            b.wasAwake = o.isActive();
            if (b.kinematic) continue;
            glm::vec3 velocity = rb.velocity;
            glm::vec3 spin = rb.angularVelocity + b.angularVelocityChange +
                             ToGlm(o.getInvInertiaTensorWorld() * ToBullet(b.torqueImpulse));
            // The record holds what Bullet last gave back, so a difference comes from the game and
            // wakes the body. Drag is applied after this test; otherwise it would wake a body by
            // itself.
            if (velocity != b.velocity || spin != b.angularVelocity) {
                o.activate(true);
                b.wasAwake = true;
            }
            // Dividing slows the body without ever turning it round, however large the drag: a
            // speed of 10 with drag 5 and a step of 0.02 becomes 10 / 1.1, about 9.09.
            velocity /= 1.0f + rb.drag * dt;
            spin /= 1.0f + rb.angularDrag * dt;
            o.setLinearVelocity(ToBullet(velocity));
            o.setAngularVelocity(ToBullet(spin));
        }
    }

    void WriteBack() {
        for (auto& p : bodies_) {
            BodyRecord& b = *p;
            Rigidbody& rb = *b.rigidbody;
            if (b.kinematic || !b.inWorld) {
                rb.SetSleeping(false);
                continue;
            }
            const btRigidBody& o = *b.object;
            // A body that fell asleep this step still moved in it.
            if (b.wasAwake || o.isActive()) {
                const btTransform& pose = o.getWorldTransform();
                rb.transform().SetPosition(ToGlm(pose.getOrigin()));
                rb.transform().SetRotation(ToGlm(pose.getRotation()));
                // That moved its colliders with it; Bullet knows already.
                b.stamp = rb.transform().changeStamp();
                // Only colliders in the compound are marked as up to date. Triggers and meshes on
                // the body keep their old stamp, so the next Sync moves their separate objects
                // after it.
                for (ColliderRecord* r : b.colliders) r->stamp = r->collider->transform().changeStamp();
            }
            rb.SetSleeping(!o.isActive());
            // Both copies get the same value, so the next PrepareBodies sees a difference only if
            // the game sets a velocity in between.
            rb.velocity = b.velocity = ToGlm(o.getLinearVelocity());
            rb.angularVelocity = b.angularVelocity = ToGlm(o.getAngularVelocity());
        }
    }

    void GatherContacts() {
        // Bullet keeps a manifold while two bounding boxes overlap, so one may hold no points, or
        // only points that are still apart.
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            // Between two plain objects a manifold is one pair; a body's points may be about
            // different colliders of it.
            const bool onePair = o0->getUserIndex() != kBodyObject && o1->getUserIndex() != kBodyObject;
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& point = m->getContactPoint(j);
                if (point.getDistance() > kTouchDistance) continue;
                ColliderRecord* a = RecordOf(o0, point.m_index0);
                ColliderRecord* b = RecordOf(o1, point.m_index1);
                if (a && b && !SameOwner(*a, *b)) contacts_.Touch(*a->collider, *b->collider);
                // Reached only after a touching point, so points that are too far apart do not end
                // the search early.
                if (onePair) break;
            }
        }
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared after the parts it is given, so that it is destroyed before them.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    glm::vec3 appliedGravity_{0.0f};

    // Declared before the records that use them, so that they go after them.
    MeshShapes meshes_;
    btEmptyShape empty_;

    // Creation order, which is also the order things are put into Bullet: runs repeat.
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    // The records are held by pointer so that their addresses stay fixed as the lists grow;
    // Bullet's user pointers and the maps below refer to them without owning them.
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::unordered_map<const Collider*, ColliderRecord*> recordOfCollider_;
    std::unordered_map<const Rigidbody*, BodyRecord*> recordOfBody_;
    // Set when components come or go and cleared by the next Sync, so many changes in one frame
    // cost a single pass over the colliders.
    bool attachmentsDirty_ = false;

    ContactTracker contacts_;
};

}  // namespace
}  // namespace eng::bullet

namespace eng {

// Takes in the rigidbodies and colliders already in the scene; later ones must be announced
// through the Add calls.
std::unique_ptr<PhysicsBackend> CreateBulletPhysics(World& world) {
    return std::make_unique<bullet::BulletPhysics>(world);
}

}  // namespace eng
