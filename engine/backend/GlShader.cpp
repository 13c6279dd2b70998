/*
 * Turns pairs of GLSL sources into linked programs, stopping at the first stage that fails. Each
 * stage is compiled with the version line for the given API, then both are linked; a failure is
 * logged with the driver's text, frees what was made and comes back as 0.
 */
#include "engine/backend/GlShader.h"

#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the closing NUL, and 0 means no log. At least one byte is kept, and the
    // loop below trims the NUL and trailing newlines so the text joins a log line neatly.
    std::string text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GLuint Compile(GlApi api, GLenum stage, const char* name, const char* source) {
    // GLSL wants the version directive before any other code, so it goes in as the first of two
    // strings, which GL joins.
    const char* parts[] = {api == GlApi::Es3 ? "#version 300 es\n" : "#version 330 core\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log(std::string("renderer: the ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of \"" +
            name + "\" does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint BuildProgram(GlApi api, const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(api, GL_VERTEX_SHADER, name, vertexSource);
    const GLuint fs = vs ? Compile(api, GL_FRAGMENT_SHADER, name, fragmentSource) : 0;
    if (!fs) {
        // When the vertex stage failed, vs is 0, which glDeleteShader ignores.
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);  // the program keeps them while it lives
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log(std::string("renderer: the shaders of \"") + name + "\" do not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// A vertex stage linked with this must write vUv and vColor under these names and types.
const char* const kTintedTextureFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace eng
