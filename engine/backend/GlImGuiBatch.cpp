/*
 * Turns ImGui's finished draw data into GL calls. The constructor builds the program, records the
 * vertex layout in a vertex array and uploads the font atlas, giving its GL name to ImGui as the
 * texture id; Draw gets that name back from the commands and binds it. Draw refills the same two
 * buffers for each list, then issues a scissored draw per visible command. The GL context must be
 * current throughout, the destructor included.
 */
#include "engine/backend/GlImGuiBatch.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

#include "engine/backend/GlShader.h"

namespace eng {
namespace {

// ImGui's positions are points from the top left of the display.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uDisplaySize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uDisplaySize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Describes one field of ImDrawVert to the bound vertex array. GL notes the buffer bound to
// GL_ARRAY_BUFFER at this moment, so vertices_ has to be bound first. With normalised set, a
// colour byte of 255 reaches the shader as 1.0.
void Attribute(GLuint location, GLint components, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalised ? GL_TRUE : GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlImGuiBatch::GlImGuiBatch(GlApi api) {
    program_ = BuildProgram(api, "imgui", kVertex, kTintedTextureFragment);
    // The names all stay 0, which GL's delete calls ignore, so the destructor needs no check of
    // its own.
    if (!program_) return;
    displaySize_ = glGetUniformLocation(program_, "uDisplaySize");
    texture_ = glGetUniformLocation(program_, "uTexture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Attribute(0, 2, GL_FLOAT, false, offsetof(ImDrawVert, pos));
    Attribute(1, 2, GL_FLOAT, false, offsetof(ImDrawVert, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col));
    // The element buffer binding is part of the vertex array, so it is made while the array is
    // bound, and Draw gets it back by binding the array. The GL_ARRAY_BUFFER binding is not, which
    // is why Draw binds vertices_ again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &font_);
    glBindTexture(GL_TEXTURE_2D, font_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(font_)));
}

GlImGuiBatch::~GlImGuiBatch() {
    const GLuint buffers[] = {vertices_, indices_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteTextures(1, &font_);
    glDeleteProgram(program_);
}

void GlImGuiBatch::Draw(const ImDrawData& data, int framebufferHeight) {
    // The vertex shader divides by the display size, so an empty display must stop here.
    if (!ok() || data.CmdListsCount == 0 || data.DisplaySize.x <= 0 || data.DisplaySize.y <= 0) return;
    glUseProgram(program_);
    glUniform2f(displaySize_, data.DisplaySize.x, data.DisplaySize.y);
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour is mixed by the source alpha, while alpha adds up as coverage: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);

    const ImVec2 scale = data.FramebufferScale;
    constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // A whole new store for each list, so draws already issued from the previous list keep
        // their data.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // Clip rectangles are display points from the top left; GL's scissor counts
            // framebuffer pixels from the bottom left.
            const ImVec4 clip{(cmd.ClipRect.x - data.DisplayPos.x) * scale.x, (cmd.ClipRect.y - data.DisplayPos.y) * scale.y,
                              (cmd.ClipRect.z - data.DisplayPos.x) * scale.x, (cmd.ClipRect.w - data.DisplayPos.y) * scale.y};
            // An empty rectangle shows nothing, and a negative width or height would be a GL error
            // in glScissor.
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // The clip's bottom edge becomes the scissor's origin: in a framebuffer 600 high, a
            // clip from y 100 to 150 starts at 600 - 150 = 450 and is 50 high.
            glScissor(static_cast<GLint>(clip.x), framebufferHeight - static_cast<GLint>(clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID())));
            // IdxOffset counts indices but GL wants bytes: offset 6 with 2-byte indices is byte
            // 12.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), kIndexType,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
        }
    }
    // Left on, the last command's rectangle would clip later draws and clears too.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace eng
