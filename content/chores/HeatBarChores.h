// The heat-bar cooking chores: the oven (BAKING_GAME) and the toaster (BREAKFAST_TOASTER),
// each built in code with the heat scale on its own canvas.
#pragma once

#include "engine/core/SceneObject.h"

namespace content {

void BuildBakingChore(eng::SceneObject& root);
void BuildToasterChore(eng::SceneObject& root);

}  // namespace content
