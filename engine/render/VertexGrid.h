// VertexGrid: a uniform grid over a mesh's local-space vertex positions, so a brush can
// visit the few vertices near it instead of the whole mesh. Positions are kept in cell
// order next to their mesh index, so a query walks memory in runs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace eng {

class VertexGrid {
public:
    struct Entry {
        glm::vec3 position;
        uint32_t index;  // into the mesh's vertex streams
    };

    VertexGrid() = default;
    explicit VertexGrid(std::span<const glm::vec3> positions) { Build(positions); }

    // About `perCell` vertices per cell on evenly spread meshes; flat meshes get flat grids.
    void Build(std::span<const glm::vec3> positions, int perCell = 8);

    const Bounds& bounds() const { return bounds_; }
    bool empty() const { return entries_.empty(); }

    // Calls visit(entry) for every vertex in the cells the box touches: a superset of the
    // vertices inside it, in no particular order. Callers test the candidates themselves.
    // The box must be finite.
    template <class Visit>
    void ForEachNear(const Bounds& box, Visit&& visit) const {
        if (entries_.empty() || !box.Intersects(bounds_)) return;
        const glm::ivec3 lo = CellOf(box.min);
        const glm::ivec3 hi = CellOf(box.max);
        for (int z = lo.z; z <= hi.z; ++z) {
            for (int y = lo.y; y <= hi.y; ++y) {
                // Cells along x are adjacent in storage, so one row is one contiguous run.
                const size_t row = (static_cast<size_t>(z) * dims_.y + y) * dims_.x;
                const uint32_t begin = cellStart_[row + lo.x];
                const uint32_t end = cellStart_[row + hi.x + 1];
                for (uint32_t e = begin; e < end; ++e) visit(entries_[e]);
            }
        }
    }

private:
    glm::ivec3 CellOf(const glm::vec3& p) const;

    Bounds bounds_;
    glm::ivec3 dims_{1};
    glm::vec3 cellsPerUnit_{0.0f};
    std::vector<uint32_t> cellStart_;  // entries of cell c are [cellStart_[c], cellStart_[c + 1])
    std::vector<Entry> entries_;
};

}  // namespace eng
