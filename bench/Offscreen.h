// Offscreen: one offscreen window (and its GL context) shared by a benchmark program's
// rendering benchmarks; no window, with the reason, where there is no GL.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/SdlWindow.h"
#include "engine/core/World.h"

struct Offscreen {
    eng::World world;
    std::unique_ptr<eng::SdlWindow> window;
    std::string why;

    Offscreen() {
        eng::WindowOptions options;
        options.vsync = false;
        window = eng::CreateWindowSystem(world, options, &why);
    }

    static Offscreen& Shared() {
        static Offscreen o;
        return o;
    }
};
