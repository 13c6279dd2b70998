// ChoreLoopSetup: puts the chore loop into a built home scene: GameManager with a holder per
// chore kind of the rotation, the gameplay HUD, and the scene references the flow, the story
// and the cameras move; the Ready button enters a chore set.
#pragma once

#include "content/ChoreRotation.h"
#include "engine/core/World.h"

namespace home {

void SetUpChoreLoop(eng::World& world, const ChoreRotation& rotation);

}  // namespace home
