// GlMeshPrograms: the programs that draw meshes, one for each kind of material (plain colour,
// one texture, dirt painting's two), each number of directional lights, and lit per pixel or,
// for meshes with flat faces, per corner; built the first time they are needed. Each samples
// only the textures its materials have and adds up only the lights there are: on a software
// rasteriser a frame's cost is its pixels' shading, and a texture read or the lighting costs
// about as much as the rest of a pixel. The general program
// (both textures always read, a loop over the lights) draws the same pixels at the full price;
// it is kept as the reference the benchmarks and tests compare with.
#pragma once

#include <array>
#include <optional>

#include "engine/backend/GlApi.h"
#include "engine/render/RenderList.h"

namespace eng {

// A program's uniform locations (-1: the program has no such uniform).
struct MeshProgram {
    unsigned id = 0;
    int model = -1, viewProjection = -1, normalMatrix = -1, color = -1, emission = -1, blendByRed = -1;
    int ambient = -1, lightCount = -1, lightDirection = -1, lightColor = -1;
    unsigned cameraStamp = 0;  // the camera whose view and lights it holds (GlRenderer's count)
};

class GlMeshPrograms {
public:
    // Which textures a material's pixels read.
    enum class Textures { None, A, AandB };
    static constexpr int kKinds = 3;

    explicit GlMeshPrograms(GlApi api);
    ~GlMeshPrograms();
    GlMeshPrograms(const GlMeshPrograms&) = delete;
    GlMeshPrograms& operator=(const GlMeshPrograms&) = delete;

    // False when the general program would not build (the log says why).
    bool ok() const { return general_.id != 0; }

    // The program for these textures and lights, lit per corner for a mesh whose triangles are
    // each flat (one normal at all three corners); the general one when its own does not build.
    MeshProgram& Get(Textures textures, int lights, bool perCorner);
    MeshProgram& general() { return general_; }

private:
    GlApi api_;
    MeshProgram general_;
    // Built on first use; an empty id after a failed build falls back to the general program.
    using PerLighting = std::array<std::optional<MeshProgram>, 2>;  // per pixel, per corner
    std::array<std::array<PerLighting, SceneLighting::kMaxDirectional + 1>, kKinds> fitted_{};
};

}  // namespace eng
