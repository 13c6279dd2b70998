/*
 * Draws a UI draw list over the screen in one pass: the whole list's vertices and indices are
 * uploaded, then each command draws its own range of indices. Commands with a texture use one
 * program and plain ones another, both sharing a vertex shader and vertex array. The constructor
 * records the vertex layout once, so a draw only refills the buffers and switches program, texture
 * and scissor.
 */
#include "engine/backend/GlUiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/backend/GlShader.h"
#include "engine/backend/GlTextureCache.h"
#include "engine/core/Log.h"
#include "engine/ui/UiDrawList.h"

namespace eng {
namespace {

// Positions are pixels from the bottom left, mapped to clip space: on a screen 800 wide, x = 0
// gives -1, x = 400 gives 0 and x = 800 gives 1.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);  // UI uvs count rows from the top; textures sit bottom row first
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Plain colour (no texture): what the textured program draws with the white pixel, without
// the texture read, which on a software rasteriser is much of a pixel's cost.
const char* kPlainFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The vertex array remembers the buffer bound to GL_ARRAY_BUFFER at this call, so both must be
// bound beforehand.
void Attribute(GLuint location, GLint components, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlUiBatch::GlUiBatch(GlApi api) {
    textured_.id = BuildProgram(api, "ui", kVertex, kTintedTextureFragment);
    plain_.id = BuildProgram(api, "ui plain", kVertex, kPlainFragment);
    if (!ok()) return;
    for (Program* p : {&textured_, &plain_}) p->screenSize = glGetUniformLocation(p->id, "uScreenSize");
    glUseProgram(textured_.id);
    glUniform1i(glGetUniformLocation(textured_.id, "uTexture"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Attribute(0, 2, offsetof(UiVertex, position));
    Attribute(1, 2, offsetof(UiVertex, uv));
    Attribute(2, 4, offsetof(UiVertex, color));
    // The index buffer binding belongs to the vertex array, so it is made while that is bound;
    // Draw then gets it back by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
}

GlUiBatch::~GlUiBatch() {
    const GLuint buffers[] = {vertices_, indices_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(textured_.id);
    glDeleteProgram(plain_.id);
}

// Returns the number of draw calls issued, leaving out empty and skipped commands.
int GlUiBatch::Draw(const UiDrawList& list, int screenWidth, int screenHeight, GlTextureCache& textures) {
    if (!ok() || list.commands.empty() || list.indices.empty()) return 0;
    glBindVertexArray(vertexArray_);
    // Whole new storage each frame: the driver hands back a fresh block rather than waiting
    // for last frame's draws to finish with the old one.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);

    // Uniforms belong to a program, so both need the current size. The loop ends with the plain
    // program in use, which is what current starts from.
    for (const Program* p : {&textured_, &plain_}) {
        glUseProgram(p->id);
        glUniform2f(p->screenSize, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    unsigned current = plain_.id;
    // The sampler reads unit 0, while mesh drawing leaves unit 1 active.
    glActiveTexture(GL_TEXTURE0);
    // Without depth, list order decides: later commands cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int drawn = 0;
    for (const UiDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        // The end may equal the size: with 12 indices, first 6 and count 6 passes, count 9 is
        // skipped.
        if (static_cast<size_t>(c.firstIndex) + c.indexCount > list.indices.size()) {
            if (!warnedBadCommand_) Log("renderer: a UI draw command runs past the end of its index list; skipped");
            warnedBadCommand_ = true;
            continue;
        }
        if (c.clipped) {
            // Edges round to whole pixels. GL rejects a negative size, so that becomes 0, which
            // clips everything away.
            glEnable(GL_SCISSOR_TEST);
            // Clip rectangles are window pixels from the bottom left, the same as GL's.
            glScissor(static_cast<GLint>(std::lround(c.clip.x)), static_cast<GLint>(std::lround(c.clip.y)),
                      static_cast<GLsizei>(std::max(0L, std::lround(c.clip.width))),
                      static_cast<GLsizei>(std::max(0L, std::lround(c.clip.height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // In reference mode plain commands take this path too, and Get gives them the white pixel.
        const bool textured = c.texture || referenceMode_;
        if (const unsigned wanted = textured ? textured_.id : plain_.id; wanted != current) {
            glUseProgram(wanted);
            current = wanted;
        }
        if (textured) glBindTexture(GL_TEXTURE_2D, textures.Get(c.texture));
        // With an index buffer bound, the last argument is an offset in bytes: first index 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
        ++drawn;
    }
    // A scissor left on would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return drawn;
}

}  // namespace eng
