/*
 * Polls the pointer every frame and skips an unset callback.
 */
#include "game/effects/ScreenTapDetection.h"

#include "engine/core/World.h"

void ScreenTapDetection::Update() {
    if (world().input.pointerDown() && onScreenTap) onScreenTap();
}
