// FullScanMower: the mower's cut done the plain way, as the grass grid's yardstick: every
// uncut blade is carried into the cutter's space and tested against its footprint, each step.
// The bench races it and the grass field's tests compare against it.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

class FullScanMower {
public:
    explicit FullScanMower(std::vector<glm::vec3> positions)
        : positions_(std::move(positions)), cut_(positions_.size(), false) {}

    // The same footprint as GrassField::CutUnder: `halfSize` round `centre` in the cutter's
    // space, seen from above. `bushToWorld` places the blades' parent.
    template <class OnCut>
    void CutUnder(const glm::mat4& bushToWorld, const eng::Transform& cutter, glm::vec3 centre, glm::vec3 halfSize,
                  OnCut&& onCut) {
        const glm::mat4 toCutter = cutter.worldToLocal() * bushToWorld;
        for (size_t i = 0; i < positions_.size(); ++i) {
            if (cut_[i]) continue;
            const glm::vec3 local = glm::vec3(toCutter * glm::vec4(positions_[i], 1.0f)) - centre;
            if (std::abs(local.x) <= halfSize.x && std::abs(local.z) <= halfSize.z) {
                cut_[i] = true;
                onCut(static_cast<int>(i));
            }
        }
    }
    bool IsCut(int blade) const { return cut_[static_cast<size_t>(blade)]; }

private:
    std::vector<glm::vec3> positions_;
    std::vector<bool> cut_;
};
