// MeshRenderer: draws a shared mesh with one or more materials at its scene object's
// transform. Each material draws the whole mesh, in order, so a second one overlays the first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;

    // The first material, or null.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    // Replaces every material with this one.
    void SetMaterial(MaterialPtr m);

    // The mesh's box in its own space (cached until the geometry changes) and the
    // axis-aligned box around it in world space. Without a mesh, an empty box at the object.
    const Bounds& localBounds() const;
    Bounds worldBounds() const;

private:
    mutable Bounds localBounds_;
    mutable std::weak_ptr<const Mesh> boundsMesh_;  // weak: a new mesh never passes for a dead one
    mutable uint64_t boundsVersion_ = 0;
};

}  // namespace eng
