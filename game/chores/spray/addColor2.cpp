#include "game/chores/spray/addColor2.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

void addColor2::Fill(const glm::vec4& color) {
    if (auto* renderer = sceneObject().GetComponent<eng::MeshRenderer>()) mesh = renderer->mesh;
    if (!mesh) return;
    // One colour per vertex, whatever the mesh came with, so the spray can index it. A mesh
    // already all that colour is left as it is: a finished varnish is whitened every frame,
    // and an upload a frame would stall the renderer on the mesh's buffer.
    const size_t n = mesh->positions.size();
    if (mesh->colors.size() == n && std::all_of(mesh->colors.begin(), mesh->colors.end(), [&](const glm::vec4& c) { return c == color; }))
        return;
    mesh->colors.assign(n, color);
    mesh->ColorsChanged();
}
