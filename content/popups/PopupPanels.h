// PopupPanels: the message pop-up and the not-enough-coins pop-up, built in code: a card over a
// dimmed screen with a title, the message (or a coin), OK and a close cross. Their own canvas
// draws above the game's screens and holds presses off them while a pop-up is open. Both are
// handed to PopupManager, hidden.
#pragma once

#include "engine/core/Scene.h"

void BuildPopups(eng::Scene& scene);
