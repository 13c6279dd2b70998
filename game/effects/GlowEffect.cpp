/*
 * A looping routine starts one colour tween per half pulse, and each tween lasts as long as the
 * wait after it, so one ends about when the next begins. The tweens carry this component's id,
 * which lets OnDisable kill them.
 */
#include "game/effects/GlowEffect.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr float kHalfPulse = 0.5f;
constexpr float kBrightest = 0.7f;
}  // namespace

void GlowEffect::OnEnable() {
    // Any earlier loop goes first, so two never fade the same graphic.
    StopRoutine(glow_);
    glow_ = StartRoutine(Glow());
}

void GlowEffect::OnDisable() { world().tweens.KillTarget(Id()); }

void GlowEffect::FadeTo(float alpha) {
    eng::Graphic* graphic = GetComponent<eng::Graphic>();
    if (!graphic) return;
    const eng::Ref<eng::Graphic> ref(graphic);
    world()
        .tweens.To(graphic->color, glm::vec4(1.0f, 0.0f, 0.0f, alpha), kHalfPulse,
                   [ref](glm::vec4 c) {
                       if (eng::Graphic* g = ref.Get()) g->color = c;
                   })
        .SetTarget(Id());
}

eng::Routine GlowEffect::Glow() {
    for (;;) {
        FadeTo(kBrightest);
        co_await eng::WaitSeconds{kHalfPulse};
        FadeTo(0.0f);
        co_await eng::WaitSeconds{kHalfPulse};
    }
}
