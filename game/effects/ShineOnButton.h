// ShineOnButton: a streak of light that sweeps across a button: from where it is to local x
// 600 in 0.7 s, held there until 1.5 s have passed, back to x -600 at once, and after one
// more second the next sweep.
#pragma once

#include "engine/core/Component.h"

class ShineOnButton : public eng::Component {
public:
    static constexpr float kEndX = 600.0f;
    static constexpr float kSweepSeconds = 0.7f;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Shine();
    eng::RoutineHandle shine_;
};
