// LanguageFlags: the flag of each of the game's languages, by language id (English, Chinese,
// French, German, Japanese, Russian, Spanish), drawn in code when first shown. Each is a
// rounded 3:2 flag with a dark rim, centred in a square picture.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"

namespace settings {

std::vector<eng::Sprite> LanguageFlags();

}  // namespace settings
