// GlApi: which OpenGL a context speaks. Phones get OpenGL ES 3.0; a desktop driver without
// ES falls back to OpenGL 3.3 core. Both run the same shaders: only the version line differs.
#pragma once

namespace eng {

enum class GlApi { Es3, Desktop33 };

inline const char* GlApiName(GlApi api) { return api == GlApi::Es3 ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

}  // namespace eng
