#include "game/chores/paint/addColor.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

void addColor::paintBlack() {
    // The renderer may have been handed another mesh since the last time: paint the current one.
    if (auto* renderer = sceneObject().GetComponent<eng::MeshRenderer>()) mesh = renderer->mesh;
    if (!mesh) return;
    // One colour per vertex, whatever the mesh came with, so the painters can index it.
    mesh->colors.assign(mesh->positions.size(), glm::vec4(0, 0, 0, 1));
    mesh->ColorsChanged();
}
