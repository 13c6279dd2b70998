#include "game/chores/paint/FingerReach.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/paint/PaintPass.h"

namespace {

bool OnScreen(glm::vec2 p, glm::vec2 screen) { return p.x >= 0.0f && p.y >= 0.0f && p.x < screen.x && p.y < screen.y; }

}  // namespace

FingerReach::FingerReach(const eng::World& world, const eng::Camera& camera, const eng::MeshRenderer& model,
                         glm::vec2 aimOffset)
    : world_(world),
      camera_(camera),
      model_(model),
      aimOffset_(aimOffset),
      view_(camera.viewMatrix()),
      projection_(camera.projectionMatrix()),
      modelToWorld_(model.transform().localToWorld()),
      screen_(camera.screenSize()) {
    if (model_.mesh) vertices_ = model_.mesh->positions.size();
    end_ = vertices_;
    found_.assign(vertices_, 0);
    ui_.Gather(world_);
}

bool FingerReach::StillAsBegun(const eng::Camera& camera, const eng::MeshRenderer& model, glm::vec2 aimOffset) const {
    return &camera == &camera_ && &model == &model_ && aimOffset == aimOffset_ && camera.screenSize() == screen_ &&
           camera.viewMatrix() == view_ && camera.projectionMatrix() == projection_ &&
           model.transform().localToWorld() == modelToWorld_;
}

void FingerReach::MarkFromHere() {
    if (!model_.mesh) return;
    const glm::mat4 localToWorld = model_.transform().localToWorld();
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    for (size_t i = first_; i < end_; ++i)
        if (!found_[i]) LookAt(localToWorld, normalToWorld, i);
}

std::optional<std::vector<uint8_t>> FingerReach::Take() {
    // The UI claims a press before the scene sees it: a spot counts if its finger is clear of it.
    eng::UiPressAreas ui;
    ui.Gather(world_);
    std::vector<uint8_t> reach(vertices_, 0);
    for (const Spot& spot : spots_)
        if (!reach[spot.vertex] && !ui.Contains(spot.finger)) reach[spot.vertex] = 1;
    // A vertex found was not looked at in the poses after: if the UI has since come over its
    // finger, those poses were needed.
    for (size_t i = 0; i < vertices_; ++i)
        if (found_[i] && !reach[i]) return std::nullopt;
    return reach;
}

void FingerReach::LookAt(const glm::mat4& localToWorld, const glm::mat3& normalToWorld, size_t vertex) {
    const eng::Mesh& mesh = *model_.mesh;
    const glm::vec3 world = VertexToWorld(localToWorld, mesh.positions[vertex]);
    // A vertex facing away is behind the model's own near side: no need to cast for it.
    if (vertex < mesh.normals.size() &&
        glm::dot(normalToWorld * mesh.normals[vertex], camera_.transform().position() - world) < 0.0f)
        return;
    const glm::vec3 screen = camera_.WorldToScreenPoint(world);
    if (!(screen.z > camera_.nearClipPlane)) return;  // behind the camera, or too close to see
    const glm::vec2 pixel(screen);
    const glm::vec2 finger = pixel - aimOffset_;
    const glm::vec2 size = camera_.screenSize();
    if (!OnScreen(pixel, size) || !OnScreen(finger, size)) return;
    const eng::Ray ray = camera_.ScreenPointToRay(pixel);
    eng::RaycastHit hit;
    ++casts_;
    if (!eng::Physics::Raycast(ray, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit) ||
        hit.sceneObject != &model_.sceneObject())
        return;
    // The ray passes through the vertex: what it meets first must be the vertex's own spot,
    // allowing for the cast's round-off, not a fold of the model in front of it.
    const float along = glm::distance(ray.origin, world);
    if (hit.distance < along - (1e-3f + 2e-3f * along)) return;
    spots_.push_back({static_cast<uint32_t>(vertex), finger});
    if (!ui_.Contains(finger)) found_[vertex] = 1;
}

void MarkFromEachTurn(FingerReach& reach, eng::Transform* table, int poses) {
    if (!table) {
        reach.MarkFromHere();
        return;
    }
    const glm::quat now = table->rotation();
    for (int pose = 0; pose < poses; ++pose) {
        const float yaw = 360.0f * static_cast<float>(pose) / static_cast<float>(poses);
        table->SetRotation(eng::Transform::EulerToQuat({0.0f, yaw, 0.0f}) * now);
        reach.MarkFromHere();
    }
    table->SetRotation(now);
}
