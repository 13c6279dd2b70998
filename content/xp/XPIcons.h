// XPIcons: the small pictures the experience screens and the home panel's cupboard button
// are made of, drawn in code when first shown: the rewarded-video mark on buttons that play a
// video, the cupboard itself, and the burst of light behind a new item.
#pragma once

#include "engine/ui/Sprite.h"

namespace xp {

eng::Sprite VideoIcon();     // white, for tinting: a screen with a play arrow
eng::Sprite CupboardIcon();  // in its own colours
eng::Sprite LightRays();     // white, soft: rays round a glow

}  // namespace xp
