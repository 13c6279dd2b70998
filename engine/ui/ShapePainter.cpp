// ShapePainter: the distance functions and the coverage painter behind the generated sprites.
#include "engine/ui/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

namespace eng {
namespace sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth) {
    return std::abs(Circle(p, centre, radius)) - halfWidth;
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - radius;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points) {
    float nearest = 1e9f;
    bool inside = false;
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

void ShapePainter::Fill(const Shape& shape, glm::vec4 color) {
    const float pixel = 2.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) * pixel - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * pixel};
            const float cover = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            glm::vec4& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)];
            // Untouched pixels take the first colour at zero alpha, so filtering at the edge
            // blends towards the shape's own colour rather than towards black.
            if (!painted_) dst = {color.r, color.g, color.b, 0.0f};
            const float a = color.a * cover;
            const float out = a + dst.a * (1.0f - a);
            if (out > 0.0f) {
                const glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / out;
                dst = {rgb, out};
            }
        }
    painted_ = true;
}

std::shared_ptr<Texture> ShapePainter::Finish(std::string name) const {
    auto texture = Texture::Make(std::move(name), size_, size_, {1, 1, 1, 0});
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            texture->SetPixel(x, y, pixels_[static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)]);
    return texture;
}

}  // namespace eng
