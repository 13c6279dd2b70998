// FingerReach: which vertices of a painted model a finger can reach on screen, so that only
// those count toward a chore's progress. A vertex is reachable when it projects inside the
// screen, the finger that would aim at it is on the screen and not on a part of the UI that
// takes the press (the HUD's panel, its buttons), and the ray through its pixel meets the
// model right there, not another object or the model's own near side (a vertex facing away
// from the camera is taken as hidden without casting). The UI's press areas are read once, so
// a whole mesh costs one walk of the UI and a ray per vertex that faces the camera.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/ui/UiRaycast.h"

namespace eng {
class Camera;
class MeshRenderer;
class World;
}  // namespace eng

class FingerReach {
public:
    // `aimOffset`: how far from the finger the chore aims its ray, in pixels.
    FingerReach(const eng::World& world, const eng::Camera& camera, const eng::MeshRenderer& model, glm::vec2 aimOffset);

    // Marks the vertices reachable with everything where it is now. A model that moves by
    // itself is put in each pose it will show and marked again: a vertex counts if any pose
    // brings it within reach.
    void MarkFromHere();

    // One flag per vertex in mesh order, 1 reachable.
    std::vector<uint8_t> Take() { return std::move(reach_); }

private:
    bool Reachable(const glm::mat4& localToWorld, const glm::mat3& normalToWorld, size_t vertex);

    const eng::World& world_;
    const eng::Camera& camera_;
    const eng::MeshRenderer& model_;
    glm::vec2 aimOffset_;
    eng::UiPressAreas ui_;
    std::vector<uint8_t> reach_;
    std::vector<eng::RaycastHit> hits_;  // the short cast's, kept to spare an allocation a vertex
};
