// GlowEffect: a red glow that pulses on its element while it is shown: up to 0.7 alpha in
// half a second, down to nothing in the next half.
#pragma once

#include "engine/core/Component.h"

class GlowEffect : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Glow();
    void FadeTo(float alpha);
    eng::RoutineHandle glow_;
};
