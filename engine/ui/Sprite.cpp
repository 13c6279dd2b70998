// Sprite: making sprites from whole textures or parts of them.
#include "engine/ui/Sprite.h"

namespace eng {

// Builds a Sprite from pixel measurements. Whole passes the texture's full size to Region, which
// divides pixels by the texture size to get coordinates: in a 128 x 64 texture, the region 64, 0,
// 64, 32 spans (0.5, 0) to (1, 0.5).
Sprite Sprite::Whole(std::shared_ptr<const Texture> texture, glm::vec4 border) {
    if (!texture) return {};
    // Read before the pointer is moved away.
    const int w = texture->width, h = texture->height;
    return Region(std::move(texture), 0, 0, w, h, border);
}

Sprite Sprite::Region(std::shared_ptr<const Texture> texture, int x, int y, int width, int height, glm::vec4 border) {
    Sprite s;
    if (texture && texture->width > 0 && texture->height > 0) {
        const glm::vec2 texSize(static_cast<float>(texture->width), static_cast<float>(texture->height));
        s.uvMin = glm::vec2(static_cast<float>(x), static_cast<float>(y)) / texSize;
        s.uvMax = glm::vec2(static_cast<float>(x + width), static_cast<float>(y + height)) / texSize;
    }
    s.texture = std::move(texture);
    s.size = {static_cast<float>(width), static_cast<float>(height)};
    s.border = border;
    return s;
}

}  // namespace eng
