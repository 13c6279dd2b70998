#include "game/chores/paint/FingerReach.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/paint/PaintPass.h"

namespace {

// How near the limit a short cast's hit may land and still decide: the casts of two lengths
// differ by far less than this share of the allowance for round-off.
constexpr float kCastAgreement = 0.25f;

bool OnScreen(glm::vec2 p, glm::vec2 screen) { return p.x >= 0.0f && p.y >= 0.0f && p.x < screen.x && p.y < screen.y; }

}  // namespace

FingerReach::FingerReach(const eng::World& world, const eng::Camera& camera, const eng::MeshRenderer& model,
                         glm::vec2 aimOffset)
    : world_(world), camera_(camera), model_(model), aimOffset_(aimOffset) {
    if (model_.mesh) reach_.assign(model_.mesh->positions.size(), 0);
    ui_.Gather(world_);  // the UI stays put while the poses are looked at
}

void FingerReach::MarkFromHere() {
    if (!model_.mesh) return;
    const glm::mat4 localToWorld = model_.transform().localToWorld();
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    for (size_t i = 0; i < reach_.size(); ++i)
        if (!reach_[i] && Reachable(localToWorld, normalToWorld, i)) reach_[i] = 1;
}

bool FingerReach::Reachable(const glm::mat4& localToWorld, const glm::mat3& normalToWorld, size_t vertex) {
    const eng::Mesh& mesh = *model_.mesh;
    const glm::vec3 world = VertexToWorld(localToWorld, mesh.positions[vertex]);
    // A vertex facing away is behind the model's own near side: no need to cast for it.
    if (vertex < mesh.normals.size() &&
        glm::dot(normalToWorld * mesh.normals[vertex], camera_.transform().position() - world) < 0.0f)
        return false;
    const glm::vec3 screen = camera_.WorldToScreenPoint(world);
    if (!(screen.z > camera_.nearClipPlane)) return false;  // behind the camera, or too close to see
    const glm::vec2 pixel(screen);
    const glm::vec2 finger = pixel - aimOffset_;
    const glm::vec2 size = camera_.screenSize();
    if (!OnScreen(pixel, size) || !OnScreen(finger, size)) return false;
    // The UI claims a press before the scene sees it.
    if (ui_.Contains(finger)) return false;
    const eng::Ray ray = camera_.ScreenPointToRay(pixel);
    // The ray passes through the vertex: what it meets first must be the vertex's own spot,
    // allowing for the cast's round-off, not a fold of the model in front of it.
    const float along = glm::distance(ray.origin, world);
    const float roundOff = 1e-3f + 2e-3f * along;
    const float nearest = along - roundOff;  // a first hit nearer than this hides the vertex
    // Cast first only a little past the vertex, so the room behind the model is not searched.
    // Its first hit is the whole ray's first hit, with the whole ray's answer, unless it meets
    // nothing, lands so near the limit that a cast of another length might round across it, or
    // ties with a second object there (the model standing on the floor): then the whole ray
    // decides, as it always did.
    const float agreement = kCastAgreement * roundOff;
    if (eng::Physics::RaycastAll(ray, along + 2.0f * roundOff, eng::Physics::kAllLayers, hits_) > 0 &&
        std::abs(hits_[0].distance - nearest) > agreement &&
        (hits_.size() == 1 || hits_[1].distance - hits_[0].distance > agreement))
        return hits_[0].sceneObject == &model_.sceneObject() && hits_[0].distance >= nearest;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(ray, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit)) return false;
    return hit.sceneObject == &model_.sceneObject() && hit.distance >= nearest;
}
