// GlRenderer: draws a world's scene with OpenGL ES 3.0 (or desktop GL 3.3) into the current
// framebuffer. Each frame: every active camera in depth order into its viewport; in each,
// opaque meshes, then transparent ones far to near, then particles; last the UI draw list
// over the whole screen. Opaque meshes go near to far, so what is hidden behind them fails the
// depth test before it is shaded, each with the program fitted to its material and the lights
// (GlMeshPrograms). It needs a current GL context: SdlWindow makes one and owns this.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/GlApi.h"
#include "engine/render/RenderList.h"

namespace eng {

class Camera;
class GlMeshCache;
class GlMeshPrograms;
class GlParticleBatch;
class GlTextureCache;
class GlUiBatch;
class Material;
class MeshRenderer;
class World;
struct MeshProgram;
struct Texture;
struct UiDrawList;

// Counts of the last frame drawn.
struct RenderStats {
    int cameras = 0;
    int meshDraws = 0;
    int particles = 0;
    int uiCommands = 0;
};

class GlRenderer {
public:
    // The UI to draw after the 3D scene each frame, or null for none.
    using UiSource = std::function<const UiDrawList*(World&)>;

    explicit GlRenderer(GlApi api);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders would not build (the log says why); Draw then does nothing.
    bool ok() const { return ok_; }

    // Draws the frame, sized world.input.screenWidth × screenHeight.
    void Draw(World& world);
    void SetUiSource(UiSource source) { uiSource_ = std::move(source); }

    // What the last Draw left in the framebuffer, rows from the top; false before any Draw.
    bool ReadFrame(Texture& out) const;
    // Waits until the GPU has finished everything asked of it (benchmarks measure with it).
    void Finish() const;
    // Call once a frame is shown: waits until the GPU has drawn the frame before it, so it is
    // never more than one frame behind. Presenting does not hold every driver back (an
    // offscreen surface never waits), and without this the frames queue up unseen until
    // some later call that must wait for them all pays for every one in a single frame.
    void EndFrame();

    // Draws the plain way instead: every mesh with the general program, opaque ones by the
    // distance of their middles, and the UI's plain colour through its textured program. The
    // same pixels at a higher price; benchmarks and tests compare with it.
    void SetReferenceMode(bool on);

    const RenderStats& stats() const { return stats_; }
    GlMeshCache& meshes() { return *meshes_; }

private:
    void DrawCamera(const Camera& camera);
    void DrawMeshes(const glm::mat4& viewProjection, glm::vec3 eye);
    void DrawMesh(const MeshRenderer& renderer, const Material& material);
    void Use(MeshProgram& program);

    bool ok_ = false;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlMeshPrograms> programs_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlParticleBatch> particles_;
    std::unique_ptr<GlUiBatch> ui_;
    UiSource uiSource_;

    unsigned current_ = 0;       // the program in use while meshes are drawn
    unsigned cameraStamp_ = 0;   // counts the cameras drawn, so programs know when theirs changed
    glm::mat4 viewProjection_{1.0f};
    bool referenceMode_ = false;

    RenderList list_;
    struct Queued {
        float distance;  // squared, from the eye to the renderer's bounds (see DrawMeshes)
        size_t order;    // in the scene, which keeps a renderer's materials in their order
        const MeshRenderer* renderer;
        const Material* material;
    };
    std::vector<Queued> opaque_, transparent_;
    RenderStats stats_;
    int width_ = 0, height_ = 0;  // of the last frame
    void* previousFrame_ = nullptr;  // a GLsync: the fence behind the last frame's commands
    bool warnedLights_ = false;
    bool warnedGlError_ = false;
};

}  // namespace eng
