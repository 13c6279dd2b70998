// XPScreens: the experience screen (its progress page and level-up page) and the tool
// cupboard, built in code over the other screens. Building them also makes the XPManager
// and hands it its scene data (the order of the items, their pictures and text keys) and
// every screen part, the home panel's experience bar and cupboard button included.
#pragma once

#include "engine/core/World.h"
#include "game/home/HomePanel.h"
#include "game/progression/XPManager.h"

namespace xp {

// `homePanel` may be null: the experience screen works without the home bar.
XPManager& BuildXPScreens(eng::World& world, HomePanel* homePanel);

}  // namespace xp
