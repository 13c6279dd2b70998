// GlParticleBatch: draws particle systems as camera-facing squares, one instanced draw per
// system. Particles are copied straight from the system's own array into one dynamic
// buffer that is filled front to back during a frame and orphaned at the next, so drawing
// allocates nothing and never waits for the GPU to finish with the previous frame.
#pragma once

#include <glm/glm.hpp>

#include "engine/backend/GlApi.h"

namespace eng {

class GlTextureCache;
class ParticleSystem;

class GlParticleBatch {
public:
    explicit GlParticleBatch(GlApi api);
    ~GlParticleBatch();
    GlParticleBatch(const GlParticleBatch&) = delete;
    GlParticleBatch& operator=(const GlParticleBatch&) = delete;

    bool ok() const { return program_ != 0; }
    void BeginFrame();
    // Depth testing is left as it is; blending and depth writes are set here.
    void Draw(const ParticleSystem& system, const glm::mat4& viewProjection, glm::vec3 cameraRight, glm::vec3 cameraUp,
              GlTextureCache& textures);

private:
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned corners_ = 0;    // the four corners of the unit square, shared by every particle
    unsigned instances_ = 0;  // the particles themselves
    int capacity_ = 0;        // particles the instance buffer holds
    int used_ = 0;            // of those, filled this frame
    int viewProjection_ = -1, right_ = -1, up_ = -1, texture_ = -1;
};

}  // namespace eng
