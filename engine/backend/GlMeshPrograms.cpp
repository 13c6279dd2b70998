#include "engine/backend/GlMeshPrograms.h"

#include <string>

#include "engine/backend/GlShader.h"

namespace eng {
namespace {

// In front of the sources: GENERAL, or TEXTURES (0, 1 or 2), LIGHTS (0 to 4) and, for meshes
// with flat faces, PER_CORNER. The fitted programs compute what the general one does with a
// white texture (1) for a missing one, a 0 or 1 blend and the loop's count, in the same order,
// so their pixels are the same. Where every triangle's corners share one normal, the light is
// the same all over it, so the corners work it out and the pixels only pass it on.
const char* kLighting = R"(
uniform vec3 uAmbient;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
#ifdef GENERAL
uniform int uLightCount;
#define LIGHTS uLightCount
#endif
vec3 Lighting(vec3 normal) {
    vec3 n = normalize(normal);
    vec3 light = uAmbient;
    for (int i = 0; i < LIGHTS; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    return light;
}
)";

// Attribute locations are GlMeshCache's.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#ifdef PER_CORNER
out vec3 vLight;
#endif
void main() {
    vNormal = uNormalMatrix * aNormal;
#ifdef PER_CORNER
    vLight = Lighting(vNormal);
#endif
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

const char* kFragment = R"(
in vec4 vColor;
in vec2 vUv;
#ifdef PER_CORNER
in vec3 vLight;
#else
in vec3 vNormal;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
#if defined(GENERAL) || TEXTURES > 0
uniform sampler2D uTexA;
#endif
#if defined(GENERAL) || TEXTURES > 1
uniform sampler2D uTexB;
#endif
#ifdef GENERAL
uniform float uBlendByRed;
#endif
out vec4 fragColor;
void main() {
    // With both textures the vertex colour is dirt painting's mask: red 0 shows _TexA (dirty),
    // 1 shows _TexB (clean). Otherwise it tints, as the vertex colours of plain meshes do.
#ifdef GENERAL
    vec4 a = texture(uTexA, vUv);
    vec4 b = texture(uTexB, vUv);
    vec4 albedo = uColor * mix(a * vColor, mix(a, b, vColor.r), uBlendByRed);
#elif TEXTURES == 0
    vec4 albedo = uColor * vColor;
#elif TEXTURES == 1
    vec4 albedo = uColor * (texture(uTexA, vUv) * vColor);
#else
    vec4 albedo = uColor * mix(texture(uTexA, vUv), texture(uTexB, vUv), vColor.r);
#endif
#ifdef PER_CORNER
    vec3 light = vLight;
#else
    vec3 light = Lighting(vNormal);
#endif
    fragColor = vec4(albedo.rgb * light + uEmission, albedo.a);
}
)";

static_assert(SceneLighting::kMaxDirectional == 4, "the mesh shader's light arrays hold 4");

MeshProgram Build(GlApi api, const std::string& defines, bool perCorner) {
    MeshProgram p;
    const std::string vertex = defines + (perCorner ? kLighting : "") + kVertex;
    const std::string fragment = defines + "precision mediump float;\n" + (perCorner ? "" : kLighting) + kFragment;
    p.id = BuildProgram(api, "mesh", vertex.c_str(), fragment.c_str());
    if (!p.id) return p;
    const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.model = at("uModel");
    p.viewProjection = at("uViewProjection");
    p.normalMatrix = at("uNormalMatrix");
    p.color = at("uColor");
    p.emission = at("uEmission");
    p.blendByRed = at("uBlendByRed");
    p.ambient = at("uAmbient");
    p.lightCount = at("uLightCount");
    p.lightDirection = at("uLightDirection");
    p.lightColor = at("uLightColor");
    glUseProgram(p.id);
    glUniform1i(at("uTexA"), 0);  // -1 where there is no such sampler: ignored
    glUniform1i(at("uTexB"), 1);
    return p;
}

}  // namespace

GlMeshPrograms::GlMeshPrograms(GlApi api) : api_(api) { general_ = Build(api, "#define GENERAL\n", false); }

GlMeshPrograms::~GlMeshPrograms() {
    glDeleteProgram(general_.id);
    for (const auto& kind : fitted_)
        for (const auto& lights : kind)
            for (const std::optional<MeshProgram>& p : lights)
                if (p) glDeleteProgram(p->id);
}

MeshProgram& GlMeshPrograms::Get(Textures textures, int lights, bool perCorner) {
    std::optional<MeshProgram>& slot = fitted_[static_cast<size_t>(textures)][static_cast<size_t>(lights)][perCorner];
    if (!slot)
        slot = Build(api_,
                     "#define TEXTURES " + std::to_string(static_cast<int>(textures)) + "\n#define LIGHTS " +
                         std::to_string(lights) + (perCorner ? "\n#define PER_CORNER\n" : "\n"),
                     perCorner);
    return slot->id ? *slot : general_;
}

}  // namespace eng
