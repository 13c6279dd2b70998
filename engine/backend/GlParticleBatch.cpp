/*
 * Draws each particle system as camera-facing squares in one instanced call: four corners shared
 * by all, and one instance per particle, copied as it lies in memory. The systems of a frame are
 * appended one after another to a single instance buffer, with used_ and capacity_ counted in
 * particles, not bytes. BeginFrame belongs before a frame's first Draw; it marks the buffer full
 * so that this Draw starts on new storage.
 */
#include "engine/backend/GlParticleBatch.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/GlShader.h"
#include "engine/backend/GlTextureCache.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
namespace {

// A particle's position and size are read as one vec4, its colour as the next.
static_assert(offsetof(Particle, position) == 0 && offsetof(Particle, size) == 12 && offsetof(Particle, color) == 16);

// Spreads each corner from the centre along the camera's right and up vectors, so the square faces
// the view. Corner (0.5, 0.5) of a particle of size 2 moves 1 along each and gets UV (1, 1).
const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreAndSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 p = aCentreAndSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCentreAndSize.w;
    vUv = aCorner + 0.5;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// The smallest store, so that several small systems can share one before it fills.
constexpr int kFirstCapacity = 1024;

}  // namespace

GlParticleBatch::GlParticleBatch(GlApi api) {
    program_ = BuildProgram(api, "particles", kVertex, kTintedTextureFragment);
    if (!program_) return;
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    right_ = glGetUniformLocation(program_, "uRight");
    up_ = glGetUniformLocation(program_, "uUp");
    texture_ = glGetUniformLocation(program_, "uTexture");

    // In triangle strip order: left to right along the lower edge, then along the upper, which
    // makes two triangles sharing a diagonal.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &corners_);
    glGenBuffers(1, &instances_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(1);
    // Divisor 1 moves on once per particle instead of once per corner. The pointers for attributes
    // 1 and 2 are left to Draw, because their offset differs for each system.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

GlParticleBatch::~GlParticleBatch() {
    const GLuint buffers[] = {corners_, instances_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void GlParticleBatch::BeginFrame() { used_ = capacity_; }  // the next Draw orphans the buffer

void GlParticleBatch::Draw(const ParticleSystem& system, const glm::mat4& viewProjection, glm::vec3 cameraRight,
                           glm::vec3 cameraUp, GlTextureCache& textures) {
    const int count = system.particleCount();
    if (!ok() || count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // With capacity 1024 and 1000 used, 100 more do not fit, so a new store of 1024 is begun at 0.
    // A system of 3000 raises the capacity to 3000, and it never shrinks.
    if (used_ + count > capacity_) {
        // Fresh storage: draws already issued keep reading the old one.
        capacity_ = std::max({capacity_, count, kFirstCapacity});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Particle)), nullptr, GL_STREAM_DRAW);
        used_ = 0;
    }
    const GLintptr offset = static_cast<GLintptr>(used_) * static_cast<GLintptr>(sizeof(Particle));
    glBufferSubData(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(count * sizeof(Particle)), system.particles().data());
    used_ += count;

    glBindVertexArray(vertexArray_);
    // The start of this system's particles plus the field's place within one. The pointers take
    // effect on instances_, still bound from above, since binding a vertex array leaves
    // GL_ARRAY_BUFFER alone.
    const auto at = [&](size_t field) { return reinterpret_cast<const void*>(offset + static_cast<GLintptr>(field)); };
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Particle), at(offsetof(Particle, position)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Particle), at(offsetof(Particle, color)));

    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(right_, 1, glm::value_ptr(cameraRight));
    glUniform3fv(up_, 1, glm::value_ptr(cameraUp));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(system.texture));
    glUniform1i(texture_, 0);

    glEnable(GL_BLEND);
    // Additive particles add their colour, scaled by alpha, to what is there and leave the
    // framebuffer's alpha unchanged.
    if (system.additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(GL_FALSE);  // they overlap each other in no particular order
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    // Has to be restored: the mask also governs glClear, so the depth buffer could not be cleared
    // while it is off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace eng
