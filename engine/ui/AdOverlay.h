// AdOverlay: what the desktop build shows for the simulated advertising SDK: a full-screen
// "advert" with a countdown and a close button (closing early forfeits a reward), and a
// banner strip at the bottom while a banner is up. It reads the SDK's overlay state each
// frame, lives across scene loads and draws above every other canvas.
#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"

namespace eng {

// The words on the overlay, in the player's language. The countdowns carry "<x>" where the
// seconds go. The advert's placement is never shown: it is the game's name for the spot.
struct AdOverlayTexts {
    std::string title = "Advert";
    std::string body = "A simulated advert plays here";
    std::string rewardIn = "Reward in <x> s";
    std::string closesIn = "Closes in <x> s";
    std::string close = "Close";
    std::string banner = "Banner advert";
};

// Builds the overlay once; safe to call again. `texts` is asked each time an advert or the
// banner appears, so a language chosen meanwhile shows on the next one.
void CreateAdOverlay(World& world, std::function<AdOverlayTexts()> texts = nullptr);

}  // namespace eng
