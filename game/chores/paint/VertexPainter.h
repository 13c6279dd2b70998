// VertexPainter: the dirt brush of every vertex-paint chore. Each pass lightens the mesh
// vertices inside the brush box one step and keeps the clean-vertex count up to date, so a
// frame of rubbing costs the vertices near the brush rather than the whole mesh.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/VertexGrid.h"
#include "game/chores/paint/DirtRules.h"
#include "game/chores/paint/PaintPass.h"

class VertexPainter {
public:
    // The mesh needs one colour per vertex. Colour edits made elsewhere (repainting it black,
    // cleaning it all) are noticed through its colour version and recounted once.
    VertexPainter(eng::MeshPtr mesh, const DirtRule& rule);

    // One pass of the brush: `brushWorld` is the brush volume's world box, `modelToWorld`
    // the painted model's transform (Transform::localToWorld). Marks the colour stream
    // changed only when a colour changed.
    PaintPass PaintVerts(const glm::mat4& modelToWorld, const eng::Bounds& brushWorld);

    // The share of vertCount that is clean, clamped to [0, 1], for SetProgress.
    float CheckProgress();

    // Clean vertices among those that count, and the count that reads as 100 % (the rule's
    // target over the vertices that count).
    int cleanCount();
    int vertCount();

    // Which vertices count toward progress, one flag per vertex in mesh order: those a finger
    // can reach. Empty (the start, or after the mesh changes shape): every vertex counts.
    void SetReach(std::vector<uint8_t> reachable);

private:
    bool Counts(uint32_t index) const { return reach_.empty() || reach_[index] != 0; }
    void Recount();
    void SyncWithMesh();
    eng::Bounds LocalBox(const glm::mat4& modelToWorld, const eng::Bounds& brushWorld) const;

    eng::MeshPtr mesh_;
    DirtRule rule_;
    eng::VertexGrid grid_;
    std::vector<uint8_t> reach_;
    int vertCount_ = 0;
    int clean_ = 0;
    uint64_t geometrySeen_ = 0;
    uint64_t colorsSeen_ = 0;
};
