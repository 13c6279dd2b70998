// FullScanPainter: the brush pass done the plain way, as the painter's yardstick. It copies
// the colours out, places and box-tests every vertex, recounts every colour and writes the
// whole stream back each pass. The bench races it and the painter's tests compare against it.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/chores/paint/DirtRules.h"
#include "game/chores/paint/PaintPass.h"

class FullScanPainter {
public:
    FullScanPainter(eng::MeshPtr mesh, const DirtRule& rule)
        : mesh_(std::move(mesh)), rule_(rule), vertCount_(VertCount(rule_, mesh_->vertexCount())), vColors_(mesh_->colors) {}

    PaintPass PaintVerts(const glm::mat4& modelToWorld, const eng::Bounds& brushWorld) {
        vColors_ = mesh_->colors;
        PaintPass pass;
        for (size_t i = 0; i < mesh_->positions.size(); ++i) {
            if (!brushWorld.Contains(VertexToWorld(modelToWorld, mesh_->positions[i]))) continue;
            const glm::vec4 before = vColors_[i];
            const std::optional<float> red = StepDirt(before.r, rule_.step);
            if (red) vColors_[i] = {*red, *red, *red, 1.0f};
            pass.changed = pass.changed || vColors_[i] != before;
            // Each vertex inside overrides the last one's sound and spray decision.
            pass.lastInside = red ? PaintPass::Last::Rubbed : PaintPass::Last::AlreadyClean;
            pass.hapticTick = pass.hapticTick || vColors_[i].r < DirtRules::kStillDirty;
        }
        mesh_->colors = vColors_;
        mesh_->ColorsChanged();
        return pass;
    }

    int cleanCount() const {
        return static_cast<int>(std::count_if(vColors_.begin(), vColors_.end(),
                                               [this](const glm::vec4& c) { return c.r > rule_.cleanAbove; }));
    }
    float CheckProgress() const { return DirtProgress(cleanCount(), vertCount_); }
    int vertCount() const { return vertCount_; }

private:
    eng::MeshPtr mesh_;
    DirtRule rule_;
    int vertCount_;
    std::vector<glm::vec4> vColors_;
};
