// FullRayReach: which vertices a finger can reach, measured the plain way, as FingerReach's
// yardstick: the same tests in the same order, but every vertex that faces the camera casts
// the whole ray, through everything behind the model, and asks what it met first.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/paint/PaintPass.h"

inline std::vector<uint8_t> FullRayReach(const eng::World& world, const eng::Camera& camera,
                                         const eng::MeshRenderer& model, glm::vec2 aimOffset) {
    const eng::Mesh& mesh = *model.mesh;
    eng::UiPressAreas ui;
    ui.Gather(world);
    const glm::mat4 localToWorld = model.transform().localToWorld();
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    const glm::vec2 size = camera.screenSize();
    const auto onScreen = [&](glm::vec2 p) { return p.x >= 0.0f && p.y >= 0.0f && p.x < size.x && p.y < size.y; };
    std::vector<uint8_t> reach(mesh.positions.size(), 0);
    for (size_t v = 0; v < reach.size(); ++v) {
        const glm::vec3 spot = VertexToWorld(localToWorld, mesh.positions[v]);
        if (v < mesh.normals.size() &&
            glm::dot(normalToWorld * mesh.normals[v], camera.transform().position() - spot) < 0.0f)
            continue;
        const glm::vec3 screen = camera.WorldToScreenPoint(spot);
        if (!(screen.z > camera.nearClipPlane)) continue;
        const glm::vec2 pixel(screen);
        if (!onScreen(pixel) || !onScreen(pixel - aimOffset) || ui.Contains(pixel - aimOffset)) continue;
        const eng::Ray ray = camera.ScreenPointToRay(pixel);
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(ray, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit) ||
            hit.sceneObject != &model.sceneObject())
            continue;
        const float along = glm::distance(ray.origin, spot);
        reach[v] = hit.distance >= along - (1e-3f + 2e-3f * along) ? 1 : 0;
    }
    return reach;
}
