// UiDrawList: what the UI canvas hands the renderer each frame: textured, coloured
// triangles in window pixels (origin bottom left), in back-to-front order, with optional
// clip rectangles (scroll views). The canvas builds it; the renderer only draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Input.h"
#include "engine/render/Texture.h"

namespace eng {

struct UiVertex {
    glm::vec2 position;  // window pixels
    glm::vec2 uv;        // (0, 0) is the texture's bottom-left corner, as on the screen
    glm::vec4 color;     // multiplied with the texture
};

struct UiDrawCommand {
    std::shared_ptr<const Texture> texture;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    ScreenRect clip;                         // window pixels, when clipped
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace eng
