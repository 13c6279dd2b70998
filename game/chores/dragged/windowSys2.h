// windowSys2: the window wiper. The wiper is dragged up, down and across the pane, kept a
// wiper's half width inside its sides; each frame over a smear lightens it a step (22 passes
// from black to clear), and the pane counts as clean vertex by vertex above 0.9.
#pragma once

#include "game/chores/dragged/DraggedToolChore.h"

namespace DirtRules {
inline constexpr DirtRule Window{.step = 10, .ceiling = 200, .cleanAbove = 0.9f};
}  // namespace DirtRules

class windowSys2 : public DraggedToolChore {
public:
    static constexpr int kLoopClip = 4;
    static constexpr float kSpeed = 3.0f;

    std::vector<SurfaceTemplate>& AllCarpets = layouts;  // the windows to choose from
    eng::Ref<eng::SceneObject> sWindow;                  // the window copy; the pane is its first child

    windowSys2()
        : DraggedToolChore({.rule = DirtRules::Window, .loopClip = kLoopClip, .choreClass = "windowSys2"},
                           {.plane = Plane::XY, .speed = kSpeed, .keepToolInside = true}) {}

protected:
    void OnCopyMade(eng::SceneObject* copy, eng::MeshRenderer* painted) override {
        sWindow = copy;
        DraggedToolChore::OnCopyMade(copy, painted);
    }
};
