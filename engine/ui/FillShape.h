// FillShape: the part of a rectangle a Filled image shows, as a triangle fan in the unit
// square. Every method covers exactly `amount` of the area: a radial fill sweeps by area,
// not by angle, so a timer ring drains evenly even on the square's corners.
#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where the fill starts. Horizontal: Left or Right. Vertical: Bottom or Top. Radial180 and
// Radial360: the edge the sweep starts from (360) or pivots on (180). Radial90: the corner
// it pivots on. An origin that does not fit the method counts as the first one listed.
enum class FillOrigin { Bottom, Right, Top, Left, BottomLeft, TopLeft, TopRight, BottomRight };

// Point 0 is the apex; triangles are (0, i, i + 1).
struct FillFan {
    std::array<glm::vec2, 12> points{};
    int count = 0;
};

FillFan MakeFillFan(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace eng
