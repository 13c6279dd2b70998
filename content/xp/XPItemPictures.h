// XPItemPictures: the old and the new look of the twelve upgradable tools and objects (a
// stove, an iron, a window, a carpet, shoes, a bathroom, dishes, a floor, a sofa, a rake, a
// mower, a watering can), drawn in code from shapes the first time each is shown. The
// old looks are plain and worn, the new ones bright, trimmed and sparkling.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/CHORES_TASK.h"

namespace xp {

// An empty sprite for a kind without an upgradable item.
eng::Sprite OldItemPicture(CHORES_TASK task);
eng::Sprite NewItemPicture(CHORES_TASK task);

}  // namespace xp
