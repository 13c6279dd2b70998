// ShapePainter: the distance functions and the coverage painter behind the generated sprites.
#include "engine/ui/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

namespace eng {
namespace sdf {

// Computes signed distances to simple outlines and turns them into anti-aliased layers of colour.
// A Shape built from the sdf functions goes to ShapePainter::Fill, which samples it and blends the
// colour into pixels_ through Cover. Calls to Fill stack in order, later ones on top, and Finish
// or WriteTo then copies the result into a texture without changing the painter.
float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// The absolute value folds the disc's inside outwards, leaving a band between radius - halfWidth
// and radius + halfWidth.
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth) {
    return std::abs(Circle(p, centre, radius)) - halfWidth;
}

// halfSize includes the rounding: the box is shrunk by cornerRadius, measured, then grown back.
// The length term counts outside the shrunken box, the min term inside it.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    // Clamping to the segment makes the ends round. The points a and b must differ, since their
    // squared distance is the divisor.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - radius;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points) {
    float nearest = 1e9f;
    bool inside = false;
    // Starting j at the last point includes the closing edge.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[j], b = points[i];
        nearest = std::min(nearest, Capsule(p, a, b, 0.0f));
        // Even-odd crossing of a ray going right from p.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

glm::vec2 Rotate(glm::vec2 p, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace sdf

ShapePainter::ShapePainter(int size) : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size)) {}

// Blends over straight alpha, hence the division by the resulting alpha. White at half cover on an
// empty pixel gives alpha 0.5 and still full white, not grey.
void ShapePainter::Cover(glm::vec4& dst, glm::vec4 color, float cover) const {
    const float a = color.a * cover;
    const float out = a + dst.a * (1.0f - a);
    if (out > 0.0f) {
        const glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / out;
        dst = {rgb, out};
    }
}

void ShapePainter::Fill(const Shape& shape, glm::vec4 color) {
    // Untouched pixels take the first colour at zero alpha, so filtering at the edge blends
    // towards the shape's own colour rather than towards black.
    if (!painted_) std::fill(pixels_.begin(), pixels_.end(), glm::vec4(color.r, color.g, color.b, 0.0f));
    painted_ = true;

    const float pixel = 2.0f / static_cast<float>(size_);
    // Maps pixel centres, and flips y because row 0 is the top. At size 64 a pixel is 1/32 wide,
    // so column 0 sits at -1 + 1/64.
    const auto at = [&](float x, float y) { return glm::vec2{(x + 0.5f) * pixel - 1.0f, 1.0f - (y + 0.5f) * pixel}; };
    for (int by = 0; by < size_; by += kBlock)
        for (int bx = 0; bx < size_; bx += kBlock) {
            const int ex = std::min(bx + kBlock, size_), ey = std::min(by + kBlock, size_);
            // From the block's middle, every pixel centre in it lies within `reach`.
            const float halfW = 0.5f * static_cast<float>(ex - bx - 1), halfH = 0.5f * static_cast<float>(ey - by - 1);
            const float reach = kMaxSlope * std::sqrt(halfW * halfW + halfH * halfH) * pixel;
            const float middle = shape(at(static_cast<float>(bx) + halfW, static_cast<float>(by) + halfH));
            // The half pixel matches the cover ramp below, which reaches 0 at half a pixel outside
            // the outline and 1 at half a pixel inside.
            if (middle - reach >= 0.5f * pixel) continue;  // wholly outside: every pixel's cover is 0
            const bool inside = middle + reach <= -0.5f * pixel;  // wholly inside: every cover is 1
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    const float cover = inside ? 1.0f
                                               : std::clamp(0.5f - shape(at(static_cast<float>(x), static_cast<float>(y))) / pixel,
                                                            0.0f, 1.0f);
                    if (cover > 0.0f)
                        Cover(pixels_[static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)], color, cover);
                }
        }
}

std::shared_ptr<Texture> ShapePainter::Finish(std::string name) const {
    auto texture = Texture::Make(std::move(name), size_, size_, {0, 0, 0, 0});
    WriteTo(*texture);
    return texture;
}

void ShapePainter::WriteTo(Texture& texture) const {
    // A texture of another size is left untouched.
    if (texture.width != size_ || texture.height != size_) return;
    for (size_t i = 0; i < pixels_.size(); ++i) texture.SetPixel(static_cast<int>(i) % size_, static_cast<int>(i) / size_, pixels_[i]);
}

}  // namespace eng
