#include "engine/render/MeshRenderer.h"

namespace eng {

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr material) : mesh(std::move(m)) {
    if (material) materials.push_back(std::move(material));
}

void MeshRenderer::SetMaterial(MaterialPtr m) {
    materials.clear();
    if (m) materials.push_back(std::move(m));
}

const Bounds& MeshRenderer::localBounds() const {
    // Scanning every vertex is slow on dense meshes; do it only after the geometry changed.
    if (!mesh) {
        localBounds_ = {};
        boundsMesh_.reset();
    } else if (boundsMesh_.lock() != mesh || mesh->geometryVersion() != boundsVersion_) {
        localBounds_ = mesh->bounds();
        boundsMesh_ = mesh;
        boundsVersion_ = mesh->geometryVersion();
    }
    return localBounds_;
}

Bounds MeshRenderer::worldBounds() const {
    const Bounds& local = localBounds();
    const glm::mat4& m = transform().localToWorld();
    // The box around the transformed box: each world axis gathers |m| times the half size.
    const glm::vec3 center = glm::vec3(m * glm::vec4(local.center(), 1.0f));
    const glm::vec3 half = local.size() * 0.5f;
    glm::vec3 extent(0.0f);
    for (int col = 0; col < 3; ++col) extent += glm::abs(glm::vec3(m[col])) * half[col];
    return {center - extent, center + extent};
}

}  // namespace eng
