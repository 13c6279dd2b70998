// UiDrawListBuilder: turns the UI into the renderer's UiDrawList, once a frame. The renderer
// keeps one list and calls BuildUiDrawList(world, list) from its Render hook; the list's
// buffers are reused, so after the first frames this does not allocate.
#pragma once

#include "engine/ui/UiDrawList.h"

namespace eng {

class World;

// Every enabled canvas of the world, back to front, in window pixels.
void BuildUiDrawList(World& world, UiDrawList& list);

}  // namespace eng
