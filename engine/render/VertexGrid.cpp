#include "engine/render/VertexGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Keeps the cell table small next to the vertices, whatever the mesh's proportions.
constexpr int kMaxCellsPerAxis = 1024;

}  // namespace

void VertexGrid::Build(std::span<const glm::vec3> positions, int perCell) {
    entries_.clear();
    cellStart_.clear();
    bounds_ = {};
    dims_ = glm::ivec3(1);
    cellsPerUnit_ = glm::vec3(0.0f);
    if (positions.empty()) return;

    bounds_ = {positions.front(), positions.front()};
    for (const glm::vec3& p : positions) bounds_.Encapsulate(p);

    // Share the wanted cell count out over the axes that have any extent, so a plane gets a
    // 2D grid and a line a 1D one rather than cells that are almost all empty.
    const glm::vec3 size = bounds_.size();
    const float longest = std::max({size.x, size.y, size.z});
    const float wantedCells = std::max(1.0f, static_cast<float>(positions.size()) / static_cast<float>(std::max(perCell, 1)));
    float measure = 1.0f;
    int axes = 0;
    for (int a = 0; a < 3; ++a) {
        if (size[a] > longest * 1e-4f) {
            measure *= size[a];
            ++axes;
        }
    }
    if (axes > 0) {
        const float cellSide = std::pow(measure / wantedCells, 1.0f / static_cast<float>(axes));
        for (int a = 0; a < 3; ++a) {
            if (size[a] <= longest * 1e-4f) continue;
            dims_[a] = std::clamp(static_cast<int>(std::ceil(size[a] / cellSide)), 1, kMaxCellsPerAxis);
            cellsPerUnit_[a] = static_cast<float>(dims_[a]) / size[a];
        }
    }

    // Counting sort by cell: stable, so each cell lists its vertices in mesh order.
    const size_t cellCount = static_cast<size_t>(dims_.x) * dims_.y * dims_.z;
    cellStart_.assign(cellCount + 1, 0);
    std::vector<uint32_t> cellOf(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const glm::ivec3 c = CellOf(positions[i]);
        cellOf[i] = static_cast<uint32_t>((static_cast<size_t>(c.z) * dims_.y + c.y) * dims_.x + c.x);
        ++cellStart_[cellOf[i] + 1];
    }
    for (size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
    entries_.resize(positions.size());
    std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < positions.size(); ++i) {
        entries_[fill[cellOf[i]]++] = {positions[i], static_cast<uint32_t>(i)};
    }
}

glm::ivec3 VertexGrid::CellOf(const glm::vec3& p) const {
    glm::ivec3 c;
    for (int a = 0; a < 3; ++a) {
        // Clamping first keeps the float-to-int conversion in range for far-off boxes.
        const float t = std::clamp((p[a] - bounds_.min[a]) * cellsPerUnit_[a], 0.0f, static_cast<float>(dims_[a] - 1));
        c[a] = static_cast<int>(t);
    }
    return c;
}

}  // namespace eng
