/*
 * Picks one of four tweens from the style flags, the easing override taking precedence. Nothing
 * here sets a starting scale. An extra bounce without the plain bounce flag falls through to the
 * short plain growth.
 */
#include "game/effects/ScaleEntrance.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TransformTweens.h"

namespace {

eng::TweenHandle Grow(eng::Transform& t, eng::ObjectId target, glm::vec3 to, float seconds) {
    return eng::ScaleTo(t, to, seconds).SetTarget(target).SetIgnoreTimeScale();
}

}  // namespace

void PlayScaleEntrance(eng::Transform& t, eng::ObjectId target, glm::vec3 size, const ScaleEntranceStyle& style) {
    if (style.IsOverrideEaseType) {
        Grow(t, target, size, 0.5f).SetEase(style.EaseType);
    } else if (style.IsBounceEffect && style.IsExtraBounceEffect) {
        const eng::Ref<eng::SceneObject> held(&t.sceneObject());
        // The settling tween starts only when the overshoot completes: size 2 grows to 2.6, then
        // returns to 2. The object may be gone by then, hence the check.
        Grow(t, target, size * 1.3f, 1.0f).OnComplete([held, target, size] {
            if (eng::SceneObject* o = held.Get()) Grow(o->transform(), target, size, 0.5f);
        });
    } else if (style.IsBounceEffect) {
        Grow(t, target, size, 0.5f).SetEase(eng::Ease::OutBounce);
    } else {
        Grow(t, target, size, 0.3f);
    }
}
