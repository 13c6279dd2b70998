#include "game/chores/paint/DirtRules.h"

#include <algorithm>

std::optional<float> StepDirt(float red, int step) {
    if (!(red < 1.0f)) return std::nullopt;
    const float level = std::clamp(red, 0.0f, 1.0f) * 255.0f;
    const float next = level <= 170.0f ? std::clamp(level + static_cast<float>(step), 0.0f, 255.0f) : 255.0f;
    return std::clamp(next / 255.0f, 0.0f, 1.0f);
}

int VertCount(const DirtRule& rule, int vertexCount) {
    const int target = vertexCount - static_cast<int>(static_cast<float>(vertexCount) * rule.spareShare) - rule.spareVertices;
    // A mesh smaller than the fixed spare would get a target of zero or less, and its
    // progress could then never move; on such a mesh one clean vertex is the whole job.
    return vertexCount > 0 ? std::max(target, 1) : 0;
}

float DirtProgress(int cleanCount, int vertCount) {
    if (vertCount == 0) return 0.0f;
    return std::clamp(static_cast<float>(cleanCount) / static_cast<float>(vertCount), 0.0f, 1.0f);
}
