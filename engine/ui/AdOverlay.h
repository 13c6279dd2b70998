// AdOverlay: what the desktop build shows for the simulated advertising SDK: a full-screen
// "advert" with a countdown and a close button (closing early forfeits a reward), and a
// banner strip at the bottom while a banner is up. It reads the SDK's overlay state each
// frame, lives across scene loads and draws above every other canvas.
#pragma once

#include "engine/core/World.h"

namespace eng {

// Builds the overlay once; safe to call again.
void CreateAdOverlay(World& world);

}  // namespace eng
