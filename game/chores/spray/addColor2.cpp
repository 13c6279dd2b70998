#include "game/chores/spray/addColor2.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

void addColor2::Fill(const glm::vec4& color) {
    if (auto* renderer = sceneObject().GetComponent<eng::MeshRenderer>()) mesh = renderer->mesh;
    if (!mesh) return;
    // One colour per vertex, whatever the mesh came with, so the spray can index it.
    mesh->colors.assign(mesh->positions.size(), color);
    mesh->ColorsChanged();
}
