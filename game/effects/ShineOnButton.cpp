/*
 * One routine repeats sweep, hold and reset in a 2.5 s cycle; the sweep is a tween under this
 * component's id, so OnDisable can kill it. Without a RectTransform the loop never begins.
 */
#include "game/effects/ShineOnButton.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void ShineOnButton::OnEnable() {
    StopRoutine(shine_);
    shine_ = StartRoutine(Shine());
}

void ShineOnButton::OnDisable() { world().tweens.KillTarget(Id()); }

eng::Routine ShineOnButton::Shine() {
    const eng::Ref<eng::RectTransform> ref(GetComponent<eng::RectTransform>());
    while (ref) {
        world()
            .tweens.To(ref->anchoredPosition.x, kEndX, kSweepSeconds,
                       [ref](float x) {
                           if (eng::RectTransform* r = ref.Get()) r->anchoredPosition.x = x;
                       })
            .SetTarget(Id());
        co_await eng::WaitSeconds{1.5f};
        // The element can disappear during the wait, so it is checked again before being moved.
        if (!ref) co_return;
        ref->anchoredPosition.x = -kEndX;
        co_await eng::WaitSeconds{1.0f};
    }
}
