// RoamArea: the ground rectangle a roaming prop keeps to, and the draw of its next spot.
// The rectangle comes from an Area transform whose local x and z scale are its sides, centred
// on the prop's origin; points are in the prop's local space, on the ground (y 0).
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace roaming {

struct Rect {
    float xMin = 0.0f, xMax = 0.0f, zMin = 0.0f, zMax = 0.0f;
};

// xMax and zMax are half the Area's sides, zMin the negative half; xMin is `xMinOffset`
// minus the half, so an offset of 0 centres the rectangle.
Rect RectFromArea(const eng::Transform& area, float xMinOffset = 0.0f);

// Draws with `draw` until a point lies farther than `minDistance` from `from`. In an area
// too small for that it gives up after kDrawTries and keeps the farthest point it drew.
inline constexpr int kDrawTries = 8;
glm::vec3 DrawAwayFrom(const glm::vec3& from, float minDistance, const std::function<glm::vec3()>& draw);

}  // namespace roaming
