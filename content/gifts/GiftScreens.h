// GiftScreens: the gift's parts: its button on the gameplay HUD (a present in a pulsing glow
// at the left edge), the reveal with its two looks (an open present, a treasure chest), the
// amount, the video claim button and a close cross, and the coin-collect screen with the
// piggy bank the coins fly into. Built hidden; the screens go on `canvas` before the keys
// screen, the button on `hud`.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

class GiftRewardManager;

GiftRewardManager& BuildGiftScreens(eng::SceneObject& canvas, eng::SceneObject& hud, eng::Resources& resources);
