#include "engine/backend/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/GlMeshCache.h"
#include "engine/backend/GlMeshPrograms.h"
#include "engine/backend/GlParticleBatch.h"
#include "engine/backend/GlShader.h"
#include "engine/backend/GlTextureCache.h"
#include "engine/backend/GlUiBatch.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace eng {
namespace {

// How far the eye is from the farthest corner of the box, squared. Opaque things go nearest
// first by this: a floor or a wall around the furniture reaches farther than anything standing
// on it or in front of it, so it comes after them and their pixels are hidden from it.
float FarthestCorner(const Bounds& box, glm::vec3 eye) {
    const glm::vec3 far = glm::max(glm::abs(box.min - eye), glm::abs(box.max - eye));
    return glm::dot(far, far);
}

GlMeshPrograms::Textures TexturesRead(const Material& material) {
    if (!material.GetTexture("_TexA")) return GlMeshPrograms::Textures::None;  // _TexB alone shows only with _TexA
    return material.GetTexture("_TexB") ? GlMeshPrograms::Textures::AandB : GlMeshPrograms::Textures::A;
}

}  // namespace

GlRenderer::GlRenderer(GlApi api) {
    meshes_ = std::make_unique<GlMeshCache>();
    textures_ = std::make_unique<GlTextureCache>();
    particles_ = std::make_unique<GlParticleBatch>(api);
    ui_ = std::make_unique<GlUiBatch>(api);
    programs_ = std::make_unique<GlMeshPrograms>(api);
    ok_ = programs_->ok() && particles_->ok() && ui_->ok();
}

GlRenderer::~GlRenderer() {
    if (previousFrame_) glDeleteSync(static_cast<GLsync>(previousFrame_));
}

void GlRenderer::Draw(World& world) {
    if (!ok_) return;
    width_ = world.input.screenWidth;
    height_ = world.input.screenHeight;
    stats_ = {};
    list_.Gather(world.scene);
    if (list_.lighting.tooManyDirectional && !warnedLights_) {
        Log("renderer: more than 4 directional lights; the later ones are left out");
        warnedLights_ = true;
    }
    meshes_->ReleaseDead();
    textures_->ReleaseDead();
    particles_->BeginFrame();

    // Whatever no camera covers is black rather than last frame's leftovers.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const Camera* camera : list_.cameras) DrawCamera(*camera);

    if (uiSource_)
        if (const UiDrawList* ui = uiSource_(world)) {
            glViewport(0, 0, width_, height_);
            stats_.uiCommands = ui_->Draw(*ui, width_, height_, *textures_);
        }

    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !warnedGlError_) {
        Log("renderer: OpenGL reported error " + std::to_string(error) + " while drawing a frame");
        warnedGlError_ = true;
    }
}

void GlRenderer::SetReferenceMode(bool on) {
    referenceMode_ = on;
    ui_->SetReferenceMode(on);
}

void GlRenderer::Use(MeshProgram& program) {
    if (program.id != current_) {
        glUseProgram(program.id);
        current_ = program.id;
    }
    if (program.cameraStamp == cameraStamp_) return;
    // A program keeps its own uniforms: each learns the camera and the lights when first used under it.
    program.cameraStamp = cameraStamp_;
    const SceneLighting& lighting = list_.lighting;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform3fv(program.ambient, 1, glm::value_ptr(lighting.ambient));
    glUniform1i(program.lightCount, lighting.directionalCount);
    glUniform3fv(program.lightDirection, SceneLighting::kMaxDirectional, glm::value_ptr(lighting.directions[0]));
    glUniform3fv(program.lightColor, SceneLighting::kMaxDirectional, glm::value_ptr(lighting.colors[0]));
}

void GlRenderer::DrawCamera(const Camera& camera) {
    const glm::vec4 v = camera.viewport;
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const GLint x0 = static_cast<GLint>(std::lround(v.x * w)), y0 = static_cast<GLint>(std::lround(v.y * h));
    const GLint x1 = static_cast<GLint>(std::lround((v.x + v.z) * w)), y1 = static_cast<GLint>(std::lround((v.y + v.w) * h));
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // Clearing ignores the viewport; the scissor keeps it inside this camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glDepthMask(GL_TRUE);
    if (camera.clearColor) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    ++stats_.cameras;

    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const Transform& eye = camera.transform();
    DrawMeshes(viewProjection, eye.position());

    glEnable(GL_DEPTH_TEST);
    for (const ParticleSystem* system : list_.particles) {
        particles_->Draw(*system, viewProjection, eye.right(), eye.up(), *textures_);
        stats_.particles += system->particleCount();
    }
    glDisable(GL_BLEND);
}

void GlRenderer::DrawMeshes(const glm::mat4& viewProjection, glm::vec3 eye) {
    viewProjection_ = viewProjection;
    ++cameraStamp_;
    current_ = 0;  // the particles and the UI use programs of their own
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // a second material drawn over the same mesh passes
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    opaque_.clear();
    transparent_.clear();
    for (const MeshRenderer* renderer : list_.meshes) {
        const Bounds bounds = renderer->worldBounds();
        const glm::vec3 centre = bounds.center();
        const float toCentre = glm::dot(centre - eye, centre - eye);
        const float opaqueDistance = referenceMode_ ? toCentre : FarthestCorner(bounds, eye);
        for (const MaterialPtr& material : renderer->materials) {
            if (!material) continue;
            const size_t order = opaque_.size() + transparent_.size();
            if (material->transparent) {
                transparent_.push_back({toCentre, order, renderer, material.get()});
            } else {
                opaque_.push_back({opaqueDistance, order, renderer, material.get()});
            }
        }
    }
    // Near to far: the software rasterizer, like any GPU, skips shading what the depth test
    // rejects, and rooms hide much of themselves behind their furniture.
    std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    for (const Queued& q : opaque_) DrawMesh(*q.renderer, *q.material);
    if (transparent_.empty()) return;

    // Far to near, so each one blends over what is behind it.
    std::sort(transparent_.begin(), transparent_.end(), [](const Queued& a, const Queued& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Queued& t : transparent_) DrawMesh(*t.renderer, *t.material);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawMesh(const MeshRenderer& renderer, const Material& material) {
    const GlMeshCache::Buffers* buffers = meshes_->Sync(renderer.mesh);
    if (!buffers) return;
    const glm::mat4& model = renderer.transform().localToWorld();
    const glm::mat3 linear(model);
    const float determinant = glm::determinant(linear);
    if (determinant == 0.0f) return;  // scaled flat to nothing
    // A mirroring transform turns the triangles' winding around on screen, so what faces
    // the camera winds the other way: swap which winding counts as the front.
    glFrontFace(determinant < 0.0f ? GL_CCW : GL_CW);
    const GlMeshPrograms::Textures read = TexturesRead(material);
    MeshProgram& program = referenceMode_ ? programs_->general() : programs_->Get(read, list_.lighting.directionalCount, buffers->flatFaces);
    Use(program);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::inverseTranspose(linear)));
    glUniform4fv(program.color, 1, glm::value_ptr(material.color));
    const glm::vec3 emission = material.IsKeywordEnabled("_EMISSION") ? glm::vec3(material.emissionColor) : glm::vec3(0.0f);
    glUniform3fv(program.emission, 1, glm::value_ptr(emission));

    const std::shared_ptr<const Texture>& a = material.GetTexture("_TexA");
    const std::shared_ptr<const Texture>& b = material.GetTexture("_TexB");
    glUniform1f(program.blendByRed, read == GlMeshPrograms::Textures::AandB ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_->Get(a));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures_->Get(b));

    glBindVertexArray(buffers->vertexArray);
    glDrawElements(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.meshDraws;
}

bool GlRenderer::ReadFrame(Texture& out) const {
    if (width_ <= 0 || height_ <= 0) return false;
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    out.width = width_;
    out.height = height_;
    out.pixels.resize(rowBytes * static_cast<size_t>(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL reads rows from the bottom; textures keep them from the top.
    for (size_t top = 0, bottom = static_cast<size_t>(height_) - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(out.pixels.begin() + static_cast<ptrdiff_t>(top * rowBytes),
                         out.pixels.begin() + static_cast<ptrdiff_t>((top + 1) * rowBytes),
                         out.pixels.begin() + static_cast<ptrdiff_t>(bottom * rowBytes));
    // A framebuffer with an alpha channel holds whatever blending left there; a picture of
    // the screen is opaque.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    ++out.version;
    return glGetError() == GL_NO_ERROR;
}

void GlRenderer::Finish() const { glFinish(); }

void GlRenderer::EndFrame() {
    if (previousFrame_) {
        const auto fence = static_cast<GLsync>(previousFrame_);
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(fence);
    }
    previousFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // this frame starts drawing now, while the next one is being made
}

}  // namespace eng
