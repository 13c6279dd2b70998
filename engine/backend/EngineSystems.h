// EngineSystems: puts a world's backends in place in the order a frame needs them: UI
// events first (a press on a button is the UI's), then physics (presses that reach the
// scene, contacts), then sound, then the window that draws it all. Headless worlds get the
// same set without a window and with silent sound.
#pragma once

#include "engine/backend/SdlWindow.h"
#include "engine/core/World.h"

namespace eng {

struct EngineSystemsOptions {
    bool windowed = true;
    WindowOptions window;
};

// The window, or null when headless or when no window could be opened (the log says why).
SdlWindow* InstallEngineSystems(World& world, const EngineSystemsOptions& options);

}  // namespace eng
