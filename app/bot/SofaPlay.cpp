// The sofa on its turntable: the finger goes to the hairs it can see, one after another, and
// when none shows it runs over the dusty fabric that faces the camera, a short path at a time
// so that the turning sofa is still where the path was planned.
#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "app/bot/BotPlay.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/roomscrub/SofaCleanSystem.h"

namespace {

constexpr int kHairFrames = 4;    // the finger's way from one hair to the next
constexpr int kDustFrames = 6;    // from one dusty spot to the next
constexpr size_t kDustSpots = 8;  // a plan's path over the fabric
constexpr float kCell = 40.0f;    // pixels: dusty spots closer than this are one spot
constexpr size_t kVertexStride = 3;

// Where `point` shows on screen, if the finger could press there and its ray meets `object`.
bool PressableOn(eng::World& world, const eng::Camera& cam, const eng::SceneObject& object, glm::vec3 point,
                 glm::vec2& at) {
    const glm::vec3 s = cam.WorldToScreenPoint(point);
    at = glm::vec2(s);
    if (s.z <= 0.0f || at.x < 0.0f || at.y < 0.0f || at.x > static_cast<float>(world.input.screenWidth) ||
        at.y > static_cast<float>(world.input.screenHeight) || eng::IsPointerOverUi(world, at))
        return false;
    eng::RaycastHit hit;
    return eng::Physics::Raycast(cam.ScreenPointToRay(at), eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit) &&
           hit.sceneObject == &object;
}

void HairsInSight(eng::World& world, const eng::Camera& cam, const eng::SceneObject& obj, BotStroke& stroke) {
    glm::vec2 at;
    if (obj.activeSelf() && std::string_view(obj.name()).starts_with(SofaCleanSystem::kHairPrefix) &&
        PressableOn(world, cam, obj, obj.transform().position(), at))
        stroke.points.push_back(at);
    for (const eng::Transform* child : obj.transform().children()) HairsInSight(world, cam, child->sceneObject(), stroke);
}

}  // namespace

std::vector<BotStroke> VacuumWhatIsSeen(const BotView& view) {
    const auto* chore = dynamic_cast<const SofaCleanSystem*>(&view.chore);
    const eng::Camera* cam = eng::Camera::main();
    if (!chore || !cam || !chore->copy() || !chore->SofaMeshF || !chore->sMesh) return {};
    eng::World& world = view.world;

    BotStroke hairs{.points = {}, .stepFrames = kHairFrames};
    HairsInSight(world, *cam, *chore->copy(), hairs);
    if (!hairs.points.empty()) return {hairs};

    // The dusty spots in sight, a cell of the screen each, taken row by row from the bottom.
    const eng::MeshRenderer& sofa = *chore->SofaMeshF;
    const eng::Mesh& mesh = *chore->sMesh;
    const glm::mat4& toWorld = sofa.transform().localToWorld();
    const glm::vec3 eye = cam->transform().position();
    std::map<std::pair<int, int>, glm::vec2> cells;
    for (size_t v = 0; v < mesh.positions.size() && v < mesh.colors.size(); v += kVertexStride) {
        if (mesh.colors[v].r >= 1.0f) continue;
        const glm::vec3 p = glm::vec3(toWorld * glm::vec4(mesh.positions[v], 1.0f));
        const glm::vec3 n = glm::vec3(toWorld * glm::vec4(mesh.normals[v], 0.0f));
        if (glm::dot(n, eye - p) <= 0.0f) continue;
        glm::vec2 at;
        if (!PressableOn(world, *cam, sofa.sceneObject(), p, at)) continue;
        cells.try_emplace({static_cast<int>(at.y / kCell), static_cast<int>(at.x / kCell)}, at);
        if (cells.size() >= 4 * kDustSpots) break;
    }
    if (cells.empty()) return {};
    BotStroke dust{.points = {}, .stepFrames = kDustFrames};
    for (const auto& [cell, at] : cells) {
        dust.points.push_back(at);
        if (dust.points.size() == kDustSpots) break;
    }
    return {dust};
}
