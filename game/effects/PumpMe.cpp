#include "game/effects/PumpMe.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"

void PumpMe::Awake() { OriginalScale = transform().localScale(); }

void PumpMe::OnEnable() {
    StopRoutine(pump_);
    pump_ = StartRoutine(Pump());
}

void PumpMe::OnDisable() {
    // A swell cut short would leave the button big until the next pulse, two seconds after
    // it shows again.
    world().tweens.KillTarget(Id());
    transform().SetLocalScale(OriginalScale);
}

eng::Routine PumpMe::Pump() {
    co_await eng::WaitSeconds{1.5f};
    co_await eng::WaitSeconds{0.5f};
    for (;;) {
        eng::ScaleTo(transform(), OriginalScale * ScaleMultiplier, kHalfPulse).SetTarget(Id());
        co_await eng::WaitSeconds{kHalfPulse};
        eng::ScaleTo(transform(), OriginalScale, kHalfPulse).SetTarget(Id());
        co_await eng::WaitSeconds{kHalfPulse};
    }
}
