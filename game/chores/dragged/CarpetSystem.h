// CarpetSystem: the carpet cleaner. The cleaner is dragged over the carpet on the floor; every
// vertex under it comes clean at once, and the carpet counts as clean vertex by vertex once
// its red is above 0.999.
#pragma once

#include "game/chores/dragged/DraggedToolChore.h"

namespace DirtRules {
inline constexpr DirtRule Carpet{.stroke = DirtRule::Stroke::StraightToClean,
                                 .cleanAbove = 0.999f,
                                 .fullAbove = 0.999f,
                                 .tick = DirtRule::Tick::BeforeStep};
}  // namespace DirtRules

class CarpetSystem : public DraggedToolChore {
public:
    static constexpr int kLoopClip = 1;
    static constexpr float kSpeed = 3.5f;

    std::vector<SurfaceTemplate>& AllCarpets = layouts;

    CarpetSystem()
        : DraggedToolChore({.rule = DirtRules::Carpet, .loopClip = kLoopClip, .choreClass = "CarpetSystem"},
                           {.plane = Plane::XZ, .speed = kSpeed}) {}
};
