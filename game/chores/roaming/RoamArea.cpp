/*
 * Turns an Area's scale into a rectangle, and picks a spot that keeps its distance from a given
 * one.
 */
#include "game/chores/roaming/RoamArea.h"

#include <glm/geometric.hpp>

namespace roaming {

Rect RectFromArea(const eng::Transform& area, float xMinOffset) {
    const glm::vec3 half = 0.5f * area.localScale();
    return {.xMin = xMinOffset - half.x, .xMax = half.x, .zMin = -half.z, .zMax = half.z};
}

glm::vec3 DrawAwayFrom(const glm::vec3& from, float minDistance, const std::function<glm::vec3()>& draw) {
    glm::vec3 best = draw();
    float bestDistance = glm::distance(best, from);
    // The draw above is the first try, so draw runs at most eight times; only a strictly farther
    // point replaces the best.
    for (int tries = 1; tries < kDrawTries && bestDistance <= minDistance; ++tries) {
        const glm::vec3 p = draw();
        const float d = glm::distance(p, from);
        if (d > bestDistance) best = p, bestDistance = d;
    }
    return best;
}

}  // namespace roaming
