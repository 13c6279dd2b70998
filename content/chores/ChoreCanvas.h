// ChoreCanvas: a chore's own screen layer (a recipe row, a heat scale), drawn under the HUD and
// shown and hidden with the chore object it hangs from.
#pragma once

#include "engine/core/SceneObject.h"

namespace content {

// Canvas units: 1080 × 1920 portrait. What a chore puts on it should stay clear of the HUD's
// panel at the top (down to kHudTop from the top edge) and of its buttons at the bottom (up to
// kHudBottom from the bottom edge).
inline constexpr float kHudTop = 400.0f;
inline constexpr float kHudBottom = 520.0f;

eng::SceneObject& AddChoreCanvas(eng::SceneObject& chore);

}  // namespace content
