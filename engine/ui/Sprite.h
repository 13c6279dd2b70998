// Sprite: a picture for an Image: a shared texture, the part of it to show, and for sliced
// drawing the border that keeps its size while the middle stretches (rounded panels).
#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace eng {

struct Sprite {
    std::shared_ptr<const Texture> texture;  // null: plain colour
    glm::vec2 uvMin{0, 0};                   // texture coordinates of the top-left corner
    glm::vec2 uvMax{1, 1};                   // and of the bottom-right one (rows run down)
    glm::vec2 size{0, 0};                    // pixels; the native size in canvas units
    glm::vec4 border{0, 0, 0, 0};            // left, bottom, right, top, in pixels

    static Sprite Whole(std::shared_ptr<const Texture> texture, glm::vec4 border = {});
    // A part of a texture; x, y is its top-left pixel.
    static Sprite Region(std::shared_ptr<const Texture> texture, int x, int y, int width, int height,
                         glm::vec4 border = {});

    // The texture coordinate at t across the sprite, t.y counted up from its bottom.
    glm::vec2 UvAt(glm::vec2 t) const { return {uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y + (uvMin.y - uvMax.y) * t.y}; }
};

}  // namespace eng
