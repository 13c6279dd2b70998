// FillShape: radial fills as fans over the unit square's edge, cut where the swept area is right.
#include "engine/ui/FillShape.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// A quarter turn clockwise about the middle of the unit square, `turns` times.
glm::vec2 Turn(glm::vec2 p, int turns) {
    for (int i = 0; i < turns; ++i) p = {p.y, 1.0f - p.x};
    return p;
}

int EdgeTurns(FillOrigin o) {
    switch (o) {
        case FillOrigin::Left: return 1;
        case FillOrigin::Top: return 2;
        case FillOrigin::Right: return 3;
        default: return 0;  // Bottom
    }
}

int CornerTurns(FillOrigin o) {
    switch (o) {
        case FillOrigin::TopLeft: return 1;
        case FillOrigin::TopRight: return 2;
        case FillOrigin::BottomRight: return 3;
        default: return 0;  // BottomLeft
    }
}

void Push(FillFan& fan, glm::vec2 p) { fan.points[static_cast<size_t>(fan.count++)] = p; }

// A fan from `apex` along the boundary, stopping where it has swept `amount` of the whole
// area. The area of the triangle (apex, a, a + t (b - a)) grows linearly in t, so the cut
// point on the last edge is found exactly.
FillFan Sweep(glm::vec2 apex, const glm::vec2* boundary, int count, float amount) {
    float total = 0.0f;
    for (int i = 0; i + 1 < count; ++i) total += std::abs(Cross(boundary[i] - apex, boundary[i + 1] - apex)) * 0.5f;
    FillFan fan;
    Push(fan, apex);
    Push(fan, boundary[0]);
    float left = amount * total;
    for (int i = 0; i + 1 < count; ++i) {
        const float area = std::abs(Cross(boundary[i] - apex, boundary[i + 1] - apex)) * 0.5f;
        if (area >= left) {
            const float t = area > 0.0f ? left / area : 1.0f;
            Push(fan, boundary[i] + (boundary[i + 1] - boundary[i]) * t);
            break;
        }
        left -= area;
        Push(fan, boundary[i + 1]);
    }
    return fan;
}

FillFan Radial(glm::vec2 apex, std::array<glm::vec2, 6> boundary, int count, bool clockwise, int turns, float amount) {
    // The boundaries below are written for a clockwise sweep; the other way walks them back.
    if (!clockwise) std::reverse(boundary.begin(), boundary.begin() + count);
    for (int i = 0; i < count; ++i) boundary[static_cast<size_t>(i)] = Turn(boundary[static_cast<size_t>(i)], turns);
    return Sweep(Turn(apex, turns), boundary.data(), count, amount);
}

}  // namespace

FillFan MakeFillFan(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    FillFan fan;
    if (amount <= 0.0f) return fan;
    switch (method) {
        case FillMethod::Horizontal: {
            const float x0 = origin == FillOrigin::Right ? 1.0f - amount : 0.0f;
            const float x1 = x0 + amount;
            for (glm::vec2 p : {glm::vec2(x0, 0), glm::vec2(x0, 1), glm::vec2(x1, 1), glm::vec2(x1, 0)}) Push(fan, p);
            return fan;
        }
        case FillMethod::Vertical: {
            const float y0 = origin == FillOrigin::Top ? 1.0f - amount : 0.0f;
            const float y1 = y0 + amount;
            for (glm::vec2 p : {glm::vec2(0, y0), glm::vec2(0, y1), glm::vec2(1, y1), glm::vec2(1, y0)}) Push(fan, p);
            return fan;
        }
        case FillMethod::Radial90:
            // Pivot on the bottom-left corner; clockwise starts straight up.
            return Radial({0, 0}, {{{0, 1}, {1, 1}, {1, 0}}}, 3, clockwise, CornerTurns(origin), amount);
        case FillMethod::Radial180:
            // Pivot on the middle of the bottom edge; clockwise starts pointing left.
            return Radial({0.5f, 0}, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 4, clockwise, EdgeTurns(origin), amount);
        case FillMethod::Radial360:
            // From the centre; clockwise starts pointing down, like a clock hand at six.
            return Radial({0.5f, 0.5f}, {{{0.5f, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0}}}, 6, clockwise,
                          EdgeTurns(origin), amount);
    }
    return fan;
}

}  // namespace eng
