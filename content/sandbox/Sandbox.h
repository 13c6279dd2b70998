// Sandbox: a developer scene that proves the whole stack: a dirty, densely subdivided ball
// that the finger rubs clean through a ray cast into its mesh collider and its vertex
// colours, a progress text, a reset button and a sparkle. `scrubbo --sandbox` opens it.
#pragma once

#include "engine/core/World.h"

namespace sandbox {

inline constexpr const char* kSceneName = "Sandbox";

void Register(eng::Resources& resources);

}  // namespace sandbox
