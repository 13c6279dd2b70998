// DirtRules: how one rub lightens a vertex and when the surface counts as clean, per chore.
// Dirt is the red channel of the vertex colours: 0 dirty, 1 clean, painted as grey.
#pragma once

#include <optional>

struct DirtRule {
    int step;          // grey levels (of 255) added per pass of the brush
    float cleanAbove;  // a vertex is clean once its red is strictly above this
    // Vertices that need not be cleaned for 100 %: a share of the mesh, then a fixed number.
    float spareShare;
    int spareVertices;
};

namespace DirtRules {

inline constexpr DirtRule Ear{40, 0.9f, 0.045f, 0};
inline constexpr DirtRule Nose{40, 0.9f, 0.045f, 0};
inline constexpr DirtRule Roof{40, 0.5f, 0.0f, 241};
inline constexpr DirtRule Teeth{10, 0.9f, 0.08f, 0};
inline constexpr DirtRule Car{30, 0.9f, 0.0f, 2050};

// Below this red a rubbed vertex still feels dirty and earns the pass its haptic tick.
inline constexpr float kStillDirty = 0.9f;

}  // namespace DirtRules

// The red a vertex takes after one pass of the brush, or nothing when it is already clean
// (red 1 or more). Levels up to 170 go up by `step`; anything lighter jumps to white.
std::optional<float> StepDirt(float red, int step);

// The clean-vertex count that reads as 100 % on a mesh of `vertexCount` vertices.
int VertCount(const DirtRule& rule, int vertexCount);

// count / vertCount clamped to [0, 1]; 0 when vertCount is 0.
float DirtProgress(int cleanCount, int vertCount);
