// GameplayHud: the screens of the chore loop built in code: the gameplay HUD (progress bar
// with its two coins, percentage, set markers and bar, move-on and jump buttons, done banner,
// appreciation word, the exit, skip and elf row), the white fade panel, and the places where
// the home dialogue panel and the collection screen sit, all registered with UIHandler.
#pragma once

namespace eng {
class Scene;
}
class UIHandler;

// Builds under a new canvas; the HUD, the collection screen start hidden.
UIHandler& BuildGameplayHud(eng::Scene& scene);
