// KeysScreen: the screen a found key opens over the chore: the player's keys at the top, the
// found key large in a burst of light, a video button for more keys and a plain claim
// button under it. Built hidden, last on `canvas` so that it covers the HUD and the gift.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

class KeysManager;

KeysManager& BuildKeysScreen(eng::SceneObject& canvas, eng::Resources& resources);
