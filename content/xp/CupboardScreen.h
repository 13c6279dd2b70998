// CupboardScreen: the tool cupboard: a scroll view with one row per upgradable chore and a
// close button; and the row template the XPManager copies into it.
#pragma once

#include "engine/core/World.h"
#include "game/progression/XPManager.h"

namespace xp {

// Registers the row template under xp.CupboardRowTemplate and builds the screen, hidden,
// under `canvas`, filling in the manager's cupboard parts.
void BuildCupboardScreen(eng::World& world, eng::SceneObject& canvas, XPManager& xp);

}  // namespace xp
