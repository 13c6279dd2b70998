// CostumePictures: the pictures of the wardrobe, drawn in code when first shown: a T-shirt,
// white for tinting, on the wardrobe button and on every outfit's button in its colour.
#pragma once

#include "engine/ui/Sprite.h"

namespace costumes {

eng::Sprite ShirtIcon();

}  // namespace costumes
