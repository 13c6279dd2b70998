// GlUiBatch: draws the UI canvas's draw list over the 3D scene: window pixels, no depth,
// alpha blended, each command with its own texture and optional clip rectangle.
#pragma once

#include "engine/backend/GlApi.h"

namespace eng {

class GlTextureCache;
struct UiDrawList;

class GlUiBatch {
public:
    explicit GlUiBatch(GlApi api);
    ~GlUiBatch();
    GlUiBatch(const GlUiBatch&) = delete;
    GlUiBatch& operator=(const GlUiBatch&) = delete;

    bool ok() const { return program_ != 0; }
    // Returns the number of commands drawn.
    int Draw(const UiDrawList& list, int screenWidth, int screenHeight, GlTextureCache& textures);

private:
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    int screenSize_ = -1, texture_ = -1;
    bool warnedBadCommand_ = false;
};

}  // namespace eng
