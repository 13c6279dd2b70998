// RectMask: clips this element and everything below it to its rectangle (the viewport of a
// scroll view). The clip reaches the renderer as a window-pixel rectangle per draw command,
// so under rotation it clips to the rotated rectangle's bounding box. Hit testing honours it:
// a press outside the mask cannot reach what is hidden there.
#pragma once

#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
