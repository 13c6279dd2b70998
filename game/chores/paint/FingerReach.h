// FingerReach: which vertices of a painted model a finger can reach on screen, so that only
// those count toward a chore's progress. A vertex is reachable when it projects inside the
// screen, the finger that would aim at it is on the screen and not on a part of the UI that
// takes the press (the HUD's panel, its buttons), and the ray through its pixel meets the
// model right there, not another object or the model's own near side (a vertex facing away
// from the camera is taken as hidden without casting). The rays do not depend on the UI, so
// its press areas are applied when the flags are taken: the measure can be made a slice of
// the vertices at a time, its rays spread over frames while nothing they pass through
// changes, and still answer for the UI of the moment it is taken.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRaycast.h"


namespace eng {
class Camera;
class MeshRenderer;
class Transform;
class World;
}  // namespace eng

class FingerReach {
public:
    // `aimOffset`: how far from the finger the chore aims its ray, in pixels.
    FingerReach(const eng::World& world, const eng::Camera& camera, const eng::MeshRenderer& model, glm::vec2 aimOffset);

    // Looks at the vertices of the slice with everything where it is now. A model that moves
    // by itself is put in each pose it will show and looked at again: a vertex counts if any
    // pose brings it within reach.
    void MarkFromHere();

    // Goes on with the measure a small slice of the vertices at a time, each slice looked at
    // by `markSlice` (MarkFromHere in every pose), until about `rays` rays are cast this call
    // or every vertex is looked at; true then. The slices are small so the rays overrun by
    // little.
    template <class MarkSlice>
    bool MeasureSome(size_t rays, MarkSlice&& markSlice) {
        constexpr size_t kSlice = 128;
        const size_t castBefore = casts_;
        while (next_ < vertices_ && casts_ - castBefore < rays) {
            first_ = next_;
            end_ = std::min(next_ + kSlice, vertices_);
            markSlice(*this);
            next_ = end_;
        }
        first_ = 0;
        end_ = vertices_;
        return next_ == vertices_;
    }

    // Whether what the rays were cast through is as it was when the measure began: the same
    // camera in the same place with the same lens and screen, the model in the same place and
    // the same aim. If not, what they found may no longer hold.
    bool StillAsBegun(const eng::Camera& camera, const eng::MeshRenderer& model, glm::vec2 aimOffset) const;

    // One flag per vertex in mesh order, 1 reachable, with the UI as it is now. None if the UI
    // moved since the measure began in a way that needs it made again (never in the frame it
    // began).
    std::optional<std::vector<uint8_t>> Take();

private:
    // A vertex whose ray meets it, and where the finger that aims there is.
    struct Spot {
        uint32_t vertex;
        glm::vec2 finger;
    };

    void LookAt(const glm::mat4& localToWorld, const glm::mat3& normalToWorld, size_t vertex);

    const eng::World& world_;
    const eng::Camera& camera_;
    const eng::MeshRenderer& model_;
    glm::vec2 aimOffset_;
    glm::mat4 view_, projection_, modelToWorld_;
    glm::vec2 screen_;
    size_t vertices_ = 0;
    eng::UiPressAreas ui_;         // as the measure began: a vertex clear of it in one pose is
    std::vector<uint8_t> found_;   // found, and not looked at in the poses after
    std::vector<Spot> spots_;      // in every pose looked from
    size_t first_ = 0;         // the slice MarkFromHere looks at: [first_, end_)
    size_t end_ = 0;
    size_t next_ = 0;  // the first vertex MeasureSome has not looked at
    size_t casts_ = 0;
};

// Marks what a finger can reach on a model a turntable turns about the vertical: the table
// is put at `poses` angles evenly round from where it is, each looked from, then put back.
// With no table, the model is looked at as it stands.
void MarkFromEachTurn(FingerReach& reach, eng::Transform* table, int poses);
