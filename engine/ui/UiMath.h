// UiMath: the two small value types the canvas computes with: an axis-aligned rectangle and a
// 2D affine map (rotation, scale and translation of a UI element into its canvas or the screen).
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace eng {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner (y up)

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The point at (0..1, 0..1) across the rectangle.
    glm::vec2 At(glm::vec2 t) const { return {x + width * t.x, y + height * t.y}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const UiRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        const glm::vec2 lo = glm::max(a.min(), b.min());
        const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
        return FromMinMax(lo, hi);
    }
};

// Nine ways to sit inside a rectangle (text in its box, children in a layout group).
enum class UiAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where an alignment sits, as fractions across (from the left) and up (from the bottom).
inline glm::vec2 AlignFraction(UiAlign a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

// p' = axisX * p.x + axisY * p.y + origin
struct Affine2 {
    glm::vec2 axisX{1, 0};
    glm::vec2 axisY{0, 1};
    glm::vec2 origin{0, 0};

    glm::vec2 Apply(glm::vec2 p) const { return axisX * p.x + axisY * p.y + origin; }
    glm::vec2 ApplyVector(glm::vec2 v) const { return axisX * v.x + axisY * v.y; }
    // This map after `inner`: first inner, then this.
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyVector(inner.axisX), ApplyVector(inner.axisY), Apply(inner.origin)};
    }
    float Determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
    // The inverse map; a collapsed map (zero scale) inverts to all zeros, which hits nothing.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return {{0, 0}, {0, 0}, {0, 0}};
        const float inv = 1.0f / det;
        const glm::vec2 ix{axisY.y * inv, -axisX.y * inv};
        const glm::vec2 iy{-axisY.x * inv, axisX.x * inv};
        return {ix, iy, -(ix * origin.x + iy * origin.y)};
    }
    // The bounding box of a rectangle after this map.
    UiRect Bounds(const UiRect& r) const {
        const glm::vec2 a = Apply(r.min()), b = Apply({r.x + r.width, r.y});
        const glm::vec2 c = Apply(r.max()), d = Apply({r.x, r.y + r.height});
        return UiRect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
    }

    static Affine2 Translation(glm::vec2 t) { return {{1, 0}, {0, 1}, t}; }
    static Affine2 Scale(glm::vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
};

}  // namespace eng
