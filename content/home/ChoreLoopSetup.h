// ChoreLoopSetup: the one assembly of the chore loop, used by the home scene and by the tests
// alike. Into a scene holding HomeSceneRefs it puts GameManager with a holder per chore kind
// of the rotation, the gameplay HUD with the collection screen, the gift and the keys screen,
// the fail screens, the XP screens and the cupboard, and hands the flow, the story and the cameras the scene objects
// they move; the home panel's Ready enters a chore set. Debug builds also get the debug
// screen, opened from the home panel. The refs need the main camera and the
// chore-sets parent; everything else may be missing.
#pragma once

#include "content/ChoreRotation.h"
#include "engine/core/World.h"

class GameManager;

namespace home {

GameManager& SetUpChoreLoop(eng::World& world, const ChoreRotation& rotation);

}  // namespace home
