// GlImGuiBatch: draws Dear ImGui's draw lists through our own OpenGL ES 3.0 (or 3.3 core)
// setup: one program, one vertex array, the font atlas as a texture. ImGui's stock OpenGL
// backend loads desktop GL itself, which an ES context does not offer.
#pragma once

#include "engine/backend/GlApi.h"

struct ImDrawData;

namespace eng {

class GlImGuiBatch {
public:
    // Uploads the current ImGui context's font atlas; the context must exist.
    explicit GlImGuiBatch(GlApi api);
    ~GlImGuiBatch();
    GlImGuiBatch(const GlImGuiBatch&) = delete;
    GlImGuiBatch& operator=(const GlImGuiBatch&) = delete;

    bool ok() const { return program_ != 0; }
    // Over whatever is drawn already, into a framebuffer of `framebufferHeight` pixels.
    void Draw(const ImDrawData& data, int framebufferHeight);

private:
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    unsigned font_ = 0;
    int displaySize_ = -1, texture_ = -1;
};

}  // namespace eng
