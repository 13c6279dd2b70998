// BulletShapes: Bullet collision shapes made from our collider shapes. Mesh colliders share
// one BVH per mesh: a triangle mesh's tree is built once however many colliders use it, and
// each collider wraps it in its own scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace eng::bullet {

class MeshShapes {
public:
    MeshShapes();
    ~MeshShapes();
    MeshShapes(const MeshShapes&) = delete;
    MeshShapes& operator=(const MeshShapes&) = delete;

    // The tree of `mesh`'s triangles as they are now, built on first use; null when the mesh
    // has no triangles. Each Acquire needs a Release.
    btBvhTriangleMeshShape* Acquire(const MeshPtr& mesh);
    void Release(btBvhTriangleMeshShape* shape);

private:
    struct Entry;
    std::vector<std::unique_ptr<Entry>> entries_;
};

// The Bullet shape for `shape`. `triangles` is the mesh's tree for a mesh shape (from
// MeshShapes) and ignored otherwise. A shape too thin or empty to collide still gets a shape
// (Bullet's empty one), so that every collider has an object to ask about.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape, btBvhTriangleMeshShape* triangles);

}  // namespace eng::bullet
