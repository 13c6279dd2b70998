/*
 * Brushes and measures dirt in a mesh's vertex colours.
 */
#include "content/common/VertexRub.h"

namespace content {

bool RubVertices(eng::Mesh& mesh, const glm::vec3& localPoint, float radius, float amount) {
    bool changed = false;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // Needs a colour for every position. Vertices already at 1 are skipped, so rubbing a clean
        // spot reports no change and marks nothing.
        float& red = mesh.colors[i].r;
        if (red >= 1.0f || glm::distance(mesh.positions[i], localPoint) > radius) continue;
        red = glm::min(1.0f, red + amount);
        changed = true;
    }
    if (changed) mesh.ColorsChanged();
    return changed;
}

void SetAllDirt(eng::Mesh& mesh, float cleanliness) {
    for (glm::vec4& c : mesh.colors) c = glm::vec4(cleanliness, 0.0f, 0.0f, 1.0f);
    mesh.ColorsChanged();
}

float CleanFraction(const eng::Mesh& mesh) {
    // Avoids dividing by zero.
    if (mesh.colors.empty()) return 0.0f;
    size_t clean = 0;
    // Partly cleaned vertices count for nothing: 300 of 1200 at 0.99 or more give 0.25.
    for (const glm::vec4& c : mesh.colors) clean += c.r >= 0.99f ? 1 : 0;
    return static_cast<float>(clean) / static_cast<float>(mesh.colors.size());
}

}  // namespace content
