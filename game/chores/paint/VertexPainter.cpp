#include "game/chores/paint/VertexPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

VertexPainter::VertexPainter(eng::MeshPtr mesh, const DirtRule& rule) : mesh_(std::move(mesh)), rule_(rule) {
    SyncWithMesh();
}

PaintPass VertexPainter::PaintVerts(const glm::mat4& modelToWorld, const eng::Bounds& brushWorld) {
    SyncWithMesh();
    PaintPass pass;
    std::vector<glm::vec4>& colors = mesh_->colors;
    // Grid order is not mesh order; the one order-dependent decision only needs the last
    // vertex inside, so keep the highest index seen.
    int64_t last = -1;
    grid_.ForEachNear(LocalBox(modelToWorld, brushWorld), [&](const eng::VertexGrid::Entry& e) {
        // The candidates are a superset: test each exactly as a scan of the whole mesh would.
        if (!brushWorld.Contains(VertexToWorld(modelToWorld, e.position))) return;
        glm::vec4& colour = colors[e.index];
        const float redBefore = colour.r;
        const std::optional<float> red = RubDirt(colour.r, rule_);
        if (red) {
            if (Counts(e.index) && !(colour.r > rule_.cleanAbove) && *red > rule_.cleanAbove) ++clean_;
            const glm::vec4 rubbed{*red, *red, *red, 1.0f};
            pass.changed = pass.changed || rubbed != colour;
            colour = rubbed;
        }
        if (static_cast<int64_t>(e.index) > last) {
            last = e.index;
            pass.lastInside = red ? PaintPass::Last::Rubbed : PaintPass::Last::AlreadyClean;
        }
        const float felt = rule_.tick == DirtRule::Tick::BeforeStep ? redBefore : colour.r;
        pass.hapticTick = pass.hapticTick || felt < DirtRules::kStillDirty;
    });
    if (pass.changed) {
        mesh_->ColorsChanged();
        colorsSeen_ = mesh_->colorVersion();
    }
    return pass;
}

float VertexPainter::CheckProgress() { return DirtProgress(cleanCount(), vertCount(), rule_.fullAbove); }

int VertexPainter::cleanCount() {
    SyncWithMesh();
    return clean_;
}

int VertexPainter::vertCount() {
    SyncWithMesh();
    return vertCount_;
}

void VertexPainter::SetReach(std::vector<uint8_t> reachable) {
    SyncWithMesh();
    // Flags for another shape of mesh say nothing about this one.
    reach_ = reachable.size() == mesh_->positions.size() ? std::move(reachable) : std::vector<uint8_t>();
    Recount();
}

void VertexPainter::Recount() {
    const auto counting = static_cast<int>(reach_.empty() ? mesh_->positions.size()
                                                          : std::count_if(reach_.begin(), reach_.end(), [](uint8_t r) { return r != 0; }));
    vertCount_ = VertCount(rule_, counting);
    clean_ = 0;
    for (uint32_t i = 0; i < mesh_->colors.size() && i < mesh_->positions.size(); ++i)
        clean_ += Counts(i) && mesh_->colors[i].r > rule_.cleanAbove ? 1 : 0;
    colorsSeen_ = mesh_->colorVersion();
}

void VertexPainter::SyncWithMesh() {
    if (mesh_->geometryVersion() != geometrySeen_) {
        grid_.Build(mesh_->positions);
        reach_.clear();
        geometrySeen_ = mesh_->geometryVersion();
        Recount();
    }
    if (mesh_->colorVersion() != colorsSeen_) Recount();
}

eng::Bounds VertexPainter::LocalBox(const glm::mat4& modelToWorld, const eng::Bounds& brushWorld) const {
    // The brush box seen from the mesh is a slanted box; the axis-aligned box around its
    // eight corners holds every vertex the world box can contain.
    const glm::mat4 worldToLocal = glm::inverse(modelToWorld);
    eng::Bounds local;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 world{corner & 1 ? brushWorld.max.x : brushWorld.min.x,
                              corner & 2 ? brushWorld.max.y : brushWorld.min.y,
                              corner & 4 ? brushWorld.max.z : brushWorld.min.z};
        const glm::vec3 p = VertexToWorld(worldToLocal, world);
        if (corner == 0) local = {p, p};
        local.Encapsulate(p);
    }
    const glm::vec3 size = local.size();
    if (!std::isfinite(size.x + size.y + size.z) || !std::isfinite(local.min.x + local.min.y + local.min.z)) {
        // A model scaled to nothing (or a box without edges) cannot be mapped: visit every
        // vertex and let the exact test decide.
        return grid_.bounds();
    }
    // Round-off in the inverse must not drop a vertex lying on the box's face.
    const float reach = std::max({std::abs(local.min.x), std::abs(local.min.y), std::abs(local.min.z),
                                  std::abs(local.max.x), std::abs(local.max.y), std::abs(local.max.z)});
    const glm::vec3 pad(1e-4f * (reach + glm::length(size)) + 1e-6f);
    return {local.min - pad, local.max + pad};
}
