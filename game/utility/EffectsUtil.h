// EffectsUtil: little press effects for buttons and pop-ups: a pop of the scale, a shake.
#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"

namespace eng {
class RectTransform;
}

class EffectsUtil {
public:
    // Pops the target to 1.1 and eases it back to 1 over `duretion` (in-out-back), then calls back.
    static void ButtonClickEffect(eng::Transform& target, std::function<void()> onAnimationDone, float duretion);
    // Pops the target to 1.1, then shakes its scale back to 1 over `duretion`.
    static void ButtonClickShakeEffect(eng::Transform& target, std::function<void()> onAnimationDone, float duretion);
    // Sweeps a shine across a button: from `startPosX` to `endPosX` (anchored x, y kept) over
    // `effectTime`, again and again; returns the tween's id.
    static uint64_t ButtonShineEffect(float startPosX, float endPosX, eng::RectTransform& imageEffect, float effectTime,
                                      std::function<void()> onAnimationDone);
    // Rocks the transform about its local z for `time` seconds after `delay` real seconds, then
    // restores its rotation and calls back. Start it on a component: it is a routine.
    static eng::Routine ShakeOjectEffect(eng::Transform& t, float delay, float time, std::function<void()> onComplete);
};
