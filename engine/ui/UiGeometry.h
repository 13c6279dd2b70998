// UiGeometry: how a graphic puts triangles into the draw list. The graphic speaks in its own
// element space; this maps the points to window pixels, fades the colours by the canvas groups
// above, and starts a new draw command only when the texture or clip changes, so that runs of
// elements sharing a texture draw in one go.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMath.h"

namespace eng {

struct UiNode;

class UiGeometry {
public:
    explicit UiGeometry(UiDrawList& list) : list_(list) {}

    // Called by the draw list builder before each graphic.
    void BeginElement(const UiNode& node);

    // Element space to window pixels for the current element (text picks its glyph size from it).
    const Affine2& toScreen() const { return toScreen_; }

    // The texture for what follows; null draws plain colour.
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    // Returns the vertex's index, for AddTriangle.
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned quad in element space; uvMin is its top-left texture coordinate.
    void AddQuad(const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);

private:
    UiDrawCommand& CurrentCommand();

    UiDrawList& list_;
    Affine2 toScreen_;
    float alpha_ = 1.0f;
    bool clipped_ = false;
    ScreenRect clip_;
    std::shared_ptr<const Texture> texture_;
};

}  // namespace eng
