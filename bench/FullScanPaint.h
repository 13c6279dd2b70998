// FullScanPainter: the brush pass done the plain way, as the painter's yardstick. It copies
// the colours out, places and box-tests every vertex, recounts every colour and writes the
// whole stream back each pass. The bench races it and the painter's tests compare against it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/chores/paint/DirtRules.h"
#include "game/chores/paint/PaintPass.h"

class FullScanPainter {
public:
    // `reach`: one flag per vertex, those that count toward progress; empty: all of them.
    FullScanPainter(eng::MeshPtr mesh, const DirtRule& rule, std::vector<uint8_t> reach = {})
        : mesh_(std::move(mesh)), rule_(rule), reach_(std::move(reach)), vColors_(mesh_->colors) {
        const auto counting = reach_.empty() ? mesh_->vertexCount()
                                             : static_cast<int>(std::count_if(reach_.begin(), reach_.end(),
                                                                              [](uint8_t r) { return r != 0; }));
        vertCount_ = VertCount(rule_, counting);
    }

    PaintPass PaintVerts(const glm::mat4& modelToWorld, const eng::Bounds& brushWorld) {
        vColors_ = mesh_->colors;
        PaintPass pass;
        for (size_t i = 0; i < mesh_->positions.size(); ++i) {
            if (!brushWorld.Contains(VertexToWorld(modelToWorld, mesh_->positions[i]))) continue;
            const glm::vec4 before = vColors_[i];
            const std::optional<float> red = RubDirt(before.r, rule_);
            if (red) vColors_[i] = {*red, *red, *red, 1.0f};
            pass.changed = pass.changed || vColors_[i] != before;
            // Each vertex inside overrides the last one's sound and spray decision.
            pass.lastInside = red ? PaintPass::Last::Rubbed : PaintPass::Last::AlreadyClean;
            const float felt = rule_.tick == DirtRule::Tick::BeforeStep ? before.r : vColors_[i].r;
            pass.hapticTick = pass.hapticTick || felt < DirtRules::kStillDirty;
        }
        mesh_->colors = vColors_;
        mesh_->ColorsChanged();
        return pass;
    }

    int cleanCount() const {
        int clean = 0;
        for (size_t i = 0; i < vColors_.size(); ++i)
            clean += (reach_.empty() || reach_[i] != 0) && vColors_[i].r > rule_.cleanAbove ? 1 : 0;
        return clean;
    }
    float CheckProgress() const { return DirtProgress(cleanCount(), vertCount_, rule_.fullAbove); }
    int vertCount() const { return vertCount_; }

private:
    eng::MeshPtr mesh_;
    DirtRule rule_;
    std::vector<uint8_t> reach_;
    int vertCount_ = 0;
    std::vector<glm::vec4> vColors_;
};
