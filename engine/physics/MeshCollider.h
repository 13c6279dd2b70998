// MeshCollider: the triangles of a shared Mesh, for static scenery that no primitive fits
// (a curved bath, a sofa). It is always static: under a Rigidbody it follows its transform
// but is not part of the body. Edit the mesh's geometry, then call SetMesh again so that the
// physics rebuilds its triangles; colour edits (dirt painting) need nothing.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
public:
    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);

    ColliderShape shape() const override;

private:
    MeshPtr mesh_;
};

}  // namespace eng
