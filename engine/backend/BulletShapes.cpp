/*
 * Builds Bullet shapes from collider shapes and keeps the triangle trees that mesh colliders
 * share. Acquire returns a tree for the mesh's current geometry and counts its user,
 * MakeBulletShape wraps that tree in a collider's scale, and Release drops the tree with its last
 * user. The wrapper only points at the tree, so it has to be destroyed before its Release.
 */
#include "engine/backend/BulletShapes.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/backend/BulletMath.h"

namespace eng::bullet {
namespace {

// Bullet misbehaves on zero-sized shapes; a millimetre-thin box still collides sensibly.
constexpr float kMinExtent = 1e-3f;

// Taking the absolute value lets mirrored (negative) scales through; one axis near zero is enough
// to be flat.
bool IsFlat(const glm::vec3& scale) { return glm::any(glm::lessThan(glm::abs(scale), glm::vec3(1e-6f))); }

}  // namespace

// The triangles are copied: the tree must not change under Bullet when the game edits the
// mesh, and the copy is what `version` says it is.
struct MeshShapes::Entry {
    // Weak, so a cached tree does not keep its mesh alive.
    std::weak_ptr<const Mesh> mesh;
    uint64_t version = 0;
    int users = 0;
    std::vector<glm::vec3> positions;
    std::vector<int> indices;
    // Points into the two vectors above, and the tree points at it in turn. Members are destroyed
    // in reverse order, so keep this order, and leave the vectors alone once the tree is built.
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;

    bool Holds(const MeshPtr& m) const {
        // Owner comparison: a new mesh at a freed mesh's address is still a different mesh.
        return !mesh.owner_before(m) && !m.owner_before(mesh) && version == m->geometryVersion();
    }
};

// Defined here because deleting the entries needs the complete Entry, which the header only
// declares.
MeshShapes::MeshShapes() = default;
MeshShapes::~MeshShapes() = default;

btBvhTriangleMeshShape* MeshShapes::Acquire(const MeshPtr& mesh) {
    if (!mesh || mesh->indices.size() < 3 || mesh->positions.empty()) return nullptr;
    for (const auto& e : entries_) {
        // After an edit the version no longer matches, so a new entry is built while earlier users
        // keep the old tree until they release it.
        if (e->Holds(mesh)) {
            ++e->users;
            return e->tree.get();
        }
    }
    auto e = std::make_unique<Entry>();
    e->mesh = mesh;
    e->version = mesh->geometryVersion();
    e->users = 1;
    e->positions = mesh->positions;
    const size_t vertexCount = mesh->positions.size();
    e->indices.reserve(mesh->indices.size());
    // Leftover indices that make no full triangle are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;  // a broken mesh loses that triangle
        e->indices.insert(e->indices.end(), {int(a), int(b), int(c)});
    }
    // Nothing has been stored yet, so a null result needs no Release.
    if (e->indices.empty()) return nullptr;

    btIndexedMesh part;
    part.m_numTriangles = int(e->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(e->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(e->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(e->positions.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    e->triangles = std::make_unique<btTriangleIndexVertexArray>();
    e->triangles->addIndexedMesh(part, PHY_INTEGER);
    e->tree = std::make_unique<btBvhTriangleMeshShape>(e->triangles.get(), true);
    entries_.push_back(std::move(e));
    return entries_.back()->tree.get();
}

void MeshShapes::Release(btBvhTriangleMeshShape* shape) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->tree.get() == shape; });
    // A null or unknown pointer matches no entry and does nothing.
    if (it != entries_.end() && --(*it)->users == 0) entries_.erase(it);
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& s, btBvhTriangleMeshShape* triangles) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBullet(glm::max(s.halfExtents, glm::vec3(kMinExtent))));
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(s.radius, kMinExtent);
            // Our height includes both caps: height 2 with radius 0.5 leaves 1 between their
            // centres, while height 0.8 gives 0, a plain sphere.
            const float between = std::max(s.height - 2.0f * radius, 0.0f);  // Bullet counts the caps apart
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
            return std::make_unique<btCapsuleShape>(radius, between);
        }
        case ColliderShape::Kind::Mesh:
            if (triangles && !IsFlat(s.scale))
                return std::make_unique<btScaledBvhTriangleMeshShape>(triangles, ToBullet(s.scale));
            break;
    }
    return std::make_unique<btEmptyShape>();
}

}  // namespace eng::bullet
