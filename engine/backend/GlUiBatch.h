// GlUiBatch: draws the UI canvas's draw list over the 3D scene: window pixels, no depth,
// alpha blended, each command with its own texture and optional clip rectangle. Commands of
// plain colour draw with a program that reads no texture.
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

    bool ok() const { return textured_.id != 0 && plain_.id != 0; }
    // Plain colour through the textured program and the white pixel, the plain way (benchmarks
    // and tests compare with it).
    void SetReferenceMode(bool on) { referenceMode_ = on; }
    // Returns the number of commands drawn.
    int Draw(const UiDrawList& list, int screenWidth, int screenHeight, GlTextureCache& textures);

private:
    struct Program {
        unsigned id = 0;
        int screenSize = -1;
    };
    Program textured_, plain_;
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    bool referenceMode_ = false;
    bool warnedBadCommand_ = false;
};

}  // namespace eng
