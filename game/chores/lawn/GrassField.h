// GrassField: the lawn's blades as the mower meets them and as the camera sees them. The
// blades are the children of one parent (GrassGen::bush), each a tuft standing at its local
// position there. A grid over those positions lets the mower's cutter visit only the few
// blades near it instead of every blade, and one mesh on the parent draws every uncut tuft in
// a single call. Each tuft owns a run of that mesh's triangle list; cutting one moves the last
// uncut tuft's run into its place, so a cut costs a few indices and the renderer sends the
// triangle list alone again.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VertexGrid.h"

class GrassField {
public:
    static constexpr int kLeaves = 3;  // crossed leaves per tuft
    static constexpr float kLeafHeight = 0.3f;
    static constexpr float kLeafWidth = 0.12f;

    // Takes the children of `bush` as the blades, all uncut, and puts the batch on `bush`.
    void Build(eng::SceneObject& bush);

    int bladeCount() const { return static_cast<int>(blades_.size()); }
    int uncutCount() const { return live_; }
    bool IsCut(int blade) const { return slotOf_[static_cast<size_t>(blade)] < 0; }
    // Where a blade stands, in the parent's space.
    glm::vec3 BladePosition(int blade) const { return positions_[static_cast<size_t>(blade)]; }
    eng::SceneObject* Blade(int blade) const { return blades_[static_cast<size_t>(blade)].Get(); }
    eng::MeshRenderer* batch() const { return batch_.Get(); }

    // Cuts every uncut blade standing inside the footprint of `cutter`: the box of `halfSize`
    // round `centre` in the cutter's space, seen along the cutter's up axis (its height does
    // not matter, a blade is cut wherever the deck passes over it). Calls onCut(blade) for
    // each, in no set order.
    template <class OnCut>
    void CutUnder(const eng::Transform& cutter, glm::vec3 centre, glm::vec3 halfSize, OnCut&& onCut);

    // Hides the blade and takes its tuft out of the batch; false if it was cut already.
    bool Cut(int blade);

private:
    void AddTuft(int blade, float yaw);

    std::vector<eng::Ref<eng::SceneObject>> blades_;
    std::vector<glm::vec3> positions_;
    std::vector<int> slotOf_;   // blade -> its run in the triangle list, -1 once cut
    std::vector<int> bladeIn_;  // run -> the blade drawn there
    int live_ = 0;
    eng::VertexGrid grid_;
    eng::Ref<eng::SceneObject> bush_;
    eng::Ref<eng::MeshRenderer> batch_;
    eng::MeshPtr mesh_;
    std::vector<int> found_;  // the blades of one cut, kept to avoid allocating per step
};

template <class OnCut>
void GrassField::CutUnder(const eng::Transform& cutter, glm::vec3 centre, glm::vec3 halfSize, OnCut&& onCut) {
    const eng::SceneObject* bush = bush_.Get();
    if (!bush || live_ == 0) return;
    // The cutter's space seen from the parent's. The footprint is a column along the cutter's
    // up axis: the box to ask the grid for holds that column where it crosses the blades' layer.
    const glm::mat4 toBush = bush->transform().worldToLocal() * cutter.localToWorld();
    const glm::mat4 toCutter = glm::inverse(toBush);
    const eng::Bounds& layer = grid_.bounds();
    const glm::vec3 up = glm::vec3(toBush * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    eng::Bounds box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(-std::numeric_limits<float>::max())};
    if (std::abs(up.y) < 1e-3f) {
        box = layer;  // a deck on its side: its column runs along the ground
    } else {
        for (int corner = 0; corner < 4; ++corner) {
            const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, 0.0f, (corner & 2) ? 1.0f : -1.0f);
            const glm::vec3 foot = glm::vec3(toBush * glm::vec4(centre + sign * halfSize, 1.0f));
            for (const float y : {layer.min.y, layer.max.y}) box.Encapsulate(foot + up * ((y - foot.y) / up.y));
        }
    }
    box.min -= glm::vec3(1e-4f);  // rounding must not drop a blade on the footprint's edge
    box.max += glm::vec3(1e-4f);
    found_.clear();
    grid_.ForEachNear(box, [&](const eng::VertexGrid::Entry& e) {
        if (slotOf_[e.index] < 0) return;
        const glm::vec3 local = glm::vec3(toCutter * glm::vec4(e.position, 1.0f)) - centre;
        if (std::abs(local.x) <= halfSize.x && std::abs(local.z) <= halfSize.z) found_.push_back(static_cast<int>(e.index));
    });
    for (const int blade : found_)
        if (Cut(blade)) onCut(blade);
}
