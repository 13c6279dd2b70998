#include "game/chores/paint/DirtRules.h"

#include <algorithm>

std::optional<float> StepDirt(float red, int step, int ceiling) {
    if (!(red < 1.0f)) return std::nullopt;
    const float level = std::clamp(red, 0.0f, 1.0f) * 255.0f;
    const float next = level <= static_cast<float>(ceiling) ? std::clamp(level + static_cast<float>(step), 0.0f, 255.0f)
                                                            : 255.0f;
    return std::clamp(next / 255.0f, 0.0f, 1.0f);
}

std::optional<float> RubDirt(float red, const DirtRule& rule) {
    if (rule.stroke == DirtRule::Stroke::Stepped) return StepDirt(red, rule.step, rule.ceiling);
    // Straight to white in one pass; a clean vertex is left alone, as a stepped pass leaves it.
    return red < 1.0f ? std::optional<float>(1.0f) : std::nullopt;
}

int VertCount(const DirtRule& rule, int vertexCount) {
    const int target = vertexCount - static_cast<int>(static_cast<float>(vertexCount) * rule.spareShare) - rule.spareVertices;
    // A mesh smaller than the fixed spare would get a target of zero or less, and its
    // progress could then never move; on such a mesh one clean vertex is the whole job.
    return vertexCount > 0 ? std::max(target, 1) : 0;
}

float DirtProgress(int cleanCount, int vertCount, float fullAbove) {
    if (vertCount == 0) return 0.0f;
    const float progress = std::clamp(static_cast<float>(cleanCount) / static_cast<float>(vertCount), 0.0f, 1.0f);
    return progress > fullAbove ? 1.0f : progress;
}
