// ShapePainter: paints generated sprites from signed-distance shapes. A shape is a function
// giving, for a point of the square [-1, 1] x [-1, 1] (y up), its distance to the outline:
// negative inside. Each pixel is covered by how far inside its centre lies, measured in
// pixels, which anti-aliases every edge over about one pixel at any size.
//
// A shape's value may change at most twice as fast as the point moves (true distances and
// their unions, cuts, offsets, rotations and scalings all do). That lets the painter look
// at one point per block of pixels and skip the block when the whole of it is far outside,
// or fill it without looking further when it is far inside: most parts of a picture are
// small, so most blocks are skipped. The result is the same as looking at every pixel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace eng {

using Shape = std::function<float(glm::vec2)>;

// Distances for a few primitives, and ways to combine them.
namespace sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth);
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f);
// A line with round ends, `radius` thick on each side.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
// Any simple polygon, its points in order.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
glm::vec2 Rotate(glm::vec2 p, float degrees);  // counter-clockwise about the origin

inline float Union(float a, float b) { return a < b ? a : b; }
inline float Subtract(float from, float cut) { return from > -cut ? from : -cut; }
inline float Intersect(float a, float b) { return a > b ? a : b; }

}  // namespace sdf

class ShapePainter {
public:
    explicit ShapePainter(int size);

    // Lays `color` over what is painted so far, where the shape is.
    void Fill(const Shape& shape, glm::vec4 color);
    std::shared_ptr<Texture> Finish(std::string name) const;
    // Writes the picture into the pixels of a texture of the painter's size.
    void WriteTo(Texture& texture) const;

    // How far the shape is allowed to change per unit moved (see above).
    static constexpr float kMaxSlope = 2.0f;
    static constexpr int kBlock = 8;  // pixels on a side of the blocks looked at first

private:
    void Cover(glm::vec4& dst, glm::vec4 color, float cover) const;

    int size_;
    std::vector<glm::vec4> pixels_;  // straight alpha, rows from the top
    bool painted_ = false;
};

}  // namespace eng
