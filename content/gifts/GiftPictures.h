// GiftPictures: the gift's pictures, drawn in code when first shown, in their own colours:
// a wrapped present with a bow (the HUD's button and the first reveal) and a treasure chest
// brimming with coins (the other reveal).
#pragma once

#include "engine/ui/Sprite.h"

namespace gifts {

eng::Sprite Present();
eng::Sprite TreasureChest();

}  // namespace gifts
