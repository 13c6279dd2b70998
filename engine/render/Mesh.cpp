#include "engine/render/Mesh.h"

namespace eng {

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    Bounds b{positions[0], positions[0]};
    for (const glm::vec3& p : positions) b.Encapsulate(p);
    return b;
}

void Mesh::CompleteStreams() {
    const size_t n = positions.size();
    if (normals.size() != n) {
        normals.assign(n, glm::vec3(0.0f));
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
        for (glm::vec3& nrm : normals) {
            const float len = glm::length(nrm);
            nrm = len > 0.0f ? nrm / len : glm::vec3(0, 1, 0);
        }
    }
    if (colors.size() != n) colors.assign(n, glm::vec4(1.0f));
    if (uvs.size() != n) uvs.assign(n, glm::vec2(0.0f));
    GeometryChanged();
}

}  // namespace eng
