// DirtRules: how one rub lightens a vertex and when the surface counts as clean, per chore.
// Dirt is the red channel of the vertex colours: 0 dirty, 1 clean, painted as grey.
#pragma once

#include <optional>

struct DirtRule {
    // What one pass of the brush does to a vertex inside it.
    enum class Stroke { Stepped, StraightToClean };
    // Whether a pass's haptic tick looks at the red before or after the vertex is rubbed.
    enum class Tick { AfterStep, BeforeStep };

    Stroke stroke = Stroke::Stepped;
    int step = 40;      // grey levels (of 255) a stepped pass adds
    int ceiling = 170;  // a level above this jumps straight to white
    float cleanAbove = 0.9f;  // a vertex is clean once its red is strictly above this
    // Vertices that need not be cleaned for 100 %: a share of the mesh, then a fixed number.
    float spareShare = 0.0f;
    int spareVertices = 0;
    float fullAbove = 1.0f;  // progress above this reports as 1 (1: never rounded up)
    Tick tick = Tick::AfterStep;
    // Passes a second of contact, whatever the frame rate (a frame may hold none, one or
    // several); 0: one pass each frame of contact.
    float passesPerSecond = 0.0f;
};

namespace DirtRules {

inline constexpr DirtRule Ear{.step = 40, .cleanAbove = 0.9f, .spareShare = 0.045f};
inline constexpr DirtRule Nose{.step = 40, .cleanAbove = 0.9f, .spareShare = 0.045f};
inline constexpr DirtRule Roof{.step = 40, .cleanAbove = 0.5f, .spareVertices = 241};
inline constexpr DirtRule Teeth{.step = 10, .cleanAbove = 0.9f, .spareShare = 0.08f};
inline constexpr DirtRule Car{.step = 30, .cleanAbove = 0.9f, .spareVertices = 2050};

// Below this red a rubbed vertex still feels dirty and earns the pass its haptic tick.
inline constexpr float kStillDirty = 0.9f;

}  // namespace DirtRules

// The red a vertex takes after one stepped pass, or nothing when it is already clean (red 1
// or more). Levels up to `ceiling` go up by `step`; anything lighter jumps to white.
std::optional<float> StepDirt(float red, int step, int ceiling = 170);

// The red a vertex inside the brush takes after one pass under `rule`, or nothing when it is
// already clean (red 1 or more) and the pass leaves it alone.
std::optional<float> RubDirt(float red, const DirtRule& rule);

// The clean-vertex count that reads as 100 % on a mesh of `vertexCount` vertices.
int VertCount(const DirtRule& rule, int vertexCount);

// count / vertCount clamped to [0, 1]; 0 when vertCount is 0; above `fullAbove` it is 1.
float DirtProgress(int cleanCount, int vertCount, float fullAbove = 1.0f);
