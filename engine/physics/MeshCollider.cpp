/*
 * mesh_ holds the mesh while the shape carries only a raw pointer, null until a mesh is set.
 */
#include "engine/physics/MeshCollider.h"

namespace eng {

void MeshCollider::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_.get();
    s.scale = transform().lossyScale();
    return s;
}

}  // namespace eng
