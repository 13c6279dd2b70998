/*
 * Plays an element's entrance as a slide of its anchored position or a growth of its scale.
 * OnEnable puts the element at its start pose, then starts a routine that waits out the delay in
 * real time and calls Animate to run the tween. OnDisable stops the tween and resets the pose, so
 * that the next enable begins from a known state. OriginalPos and OriginalScale hold the rest pose
 * that both paths end at.
 */
#include "game/effects/AnimateMe.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/ScaleEntrance.h"

namespace {
constexpr glm::vec3 kHidden{0.0f, 0.0f, 1.0f};
}

// Relies on the four slide values being consecutive in AnimationType (1 to 4), with None and Scale
// outside them.
bool AnimateMe::Slides() const {
    return animationType >= AnimationType::FromLeftPosition && animationType <= AnimationType::FromBottomPosition;
}

// A rest point of (100, 50) with FromLeftPosition starts at (-300, 50).
glm::vec2 AnimateMe::StartPoint() const {
    switch (animationType) {
        case AnimationType::FromLeftPosition: return OriginalPos - glm::vec2(kSlideX, 0.0f);
        case AnimationType::FromRightPosition: return OriginalPos + glm::vec2(kSlideX, 0.0f);
        case AnimationType::FromTopPosition: return OriginalPos + glm::vec2(0.0f, kSlideY);
        case AnimationType::FromBottomPosition: return OriginalPos - glm::vec2(0.0f, kSlideY);
        default: return OriginalPos;
    }
}

void AnimateMe::Awake() {
    // Has to be read before PutAtStart first runs, which overwrites the scale with kHidden.
    if (animationType == AnimationType::Scale) OriginalScale = transform().localScale();
}

void AnimateMe::OnEnable() {
    eng::RectTransform* rt = GetComponent<eng::RectTransform>();
    // Squared length, so a point within 0.00001 of the origin counts as unset.
    if (rt && glm::dot(OriginalPos, OriginalPos) < 1e-10f) OriginalPos = rt->anchoredPosition;
    // Done before the delay, or the element would show at rest while it waits.
    PutAtStart();
    if (!IsDelay) Delaytime = 0.0f;
    StartRoutine(Entrance(Delaytime));
}

void AnimateMe::OnDisable() {
    world().tweens.KillTarget(Id());
    if (animationType == AnimationType::Scale) transform().SetLocalScale(kHidden);
    // A slide cut short goes back to its rest point, so that an element resting at (0, 0),
    // which reads its rest point afresh on the next enable, does not take the off-screen
    // start for it.
    if (Slides())
        if (eng::RectTransform* rt = GetComponent<eng::RectTransform>()) rt->anchoredPosition = OriginalPos;
}

void AnimateMe::PutAtStart() {
    if (animationType == AnimationType::Scale) transform().SetLocalScale(kHidden);
    if (Slides())
        if (eng::RectTransform* rt = GetComponent<eng::RectTransform>()) rt->anchoredPosition = StartPoint();
}

eng::Routine AnimateMe::Entrance(float delay) {
    co_await eng::WaitRealSeconds{delay};
    Animate();
}

void AnimateMe::Animate() {
    if (Slides()) {
        eng::RectTransform* rt = GetComponent<eng::RectTransform>();
        if (!rt) return;
        PutAtStart();
        // The tween calls back on later frames, when the element may be gone; the Ref then yields
        // null and the write is skipped.
        const eng::Ref<eng::RectTransform> ref(rt);
        eng::TweenHandle move = world()
                                    .tweens.To(StartPoint(), OriginalPos, kMoveSeconds,
                                               [ref](glm::vec2 p) {
                                                   if (eng::RectTransform* r = ref.Get()) r->anchoredPosition = p;
                                               })
                                    .SetTarget(Id())
                                    .SetIgnoreTimeScale();
        if (IsOverrideEaseType) move.SetEase(EaseType);
        return;
    }
    if (animationType != AnimationType::Scale) return;
    PlayScaleEntrance(transform(), Id(), OriginalScale, {IsOverrideEaseType, EaseType, IsBounceEffect, IsExtraBounceEffect});
}
