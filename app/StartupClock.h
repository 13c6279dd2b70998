// StartupClock: how long the game took from the moment its process started to the first
// frame in which the home screen's Ready button can be pressed. It watches every frame
// after the renderer (add it after the window's system) and prints, when the run ends,
// "startup: N ms to home".
#pragma once

#include <cstdio>
#include <functional>
#include <optional>

#include "engine/core/World.h"

// Milliseconds since this process started (since the clock was first read, where the
// system cannot tell when the process started).
double MillisecondsSinceProcessStart();

class StartupClock : public eng::WorldSystem {
public:
    // `reached` runs once, in the frame the home screen first becomes pressable.
    explicit StartupClock(std::function<void()> reached = {}) : reached_(std::move(reached)) {}

    void Render(eng::World& world) override;

    // Null until the home screen has become pressable.
    std::optional<double> msToHome() const { return msToHome_; }
    void Print(std::FILE* out) const;

private:
    std::function<void()> reached_;
    std::optional<double> msToHome_;
};
