// GlShader: builds our GLSL programs for whichever OpenGL the context speaks. Sources are
// written without a #version line; the right one is put in front.
#pragma once

#include <GLES3/gl3.h>

#include "engine/backend/GlApi.h"

namespace eng {

// The fragment stage of flat textured things (particles, the UI): texture times vertex colour.
extern const char* const kTintedTextureFragment;

// The linked program, or 0 after logging what the driver said.
GLuint BuildProgram(GlApi api, const char* name, const char* vertexSource, const char* fragmentSource);

}  // namespace eng
