/*
 * Plays a decoration's entrance as a slide or a growth. Awake records the resting place and size;
 * each enabling then either puts the piece at rest or sets its starting state and runs a routine
 * that tweens it back. Animate spends the arming, so another entrance needs IsAnimateAvailable set
 * again before the next enabling.
 */
#include "game/room/AnimateMeWorld.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/effects/ScaleEntrance.h"

namespace {
constexpr glm::vec3 kHidden{0.0f, 0.0f, 1.0f};
}

// Tests a range, so the slide directions must stay together in the enum, between left and bottom.
bool AnimateMeWorld::Slides() const {
    return animationType >= AnimationType::FromLeftPosition && animationType <= AnimationType::FromBottomPosition;
}

glm::vec3 AnimateMeWorld::StartPoint() const {
    switch (animationType) {
        case AnimationType::FromLeftPosition: return OriginalPos - glm::vec3(kOffset, 0, 0);
        case AnimationType::FromRightPosition: return OriginalPos + glm::vec3(kOffset, 0, 0);
        case AnimationType::FromTopPosition: return OriginalPos + glm::vec3(0, kOffset, 0);
        case AnimationType::FromBottomPosition: return OriginalPos - glm::vec3(0, kOffset, 0);
        default: return OriginalPos;
    }
}

void AnimateMeWorld::Awake() {
    // Recorded once: later the transform may hold a start point or the hidden scale, which must
    // not become the original.
    if (IsFirstSet) return;
    OriginalPos = transform().position();
    OriginalScale = transform().localScale();
    IsFirstSet = true;
}

// A disabling may have stopped a slide halfway or left the scale at nothing, so both are put back
// here.
void AnimateMeWorld::Rest() {
    if (Slides()) transform().SetPosition(OriginalPos);
    if (animationType == AnimationType::Scale) transform().SetLocalScale(OriginalScale);
}

void AnimateMeWorld::OnEnable() {
    if (!IsAnimateAvailable || animationType == AnimationType::None) {
        Rest();
        return;
    }
    // Set before any delay, so the piece does not stand at its final place while it waits.
    if (Slides()) transform().SetPosition(StartPoint());
    if (animationType == AnimationType::Scale) transform().SetLocalScale(kHidden);
    StartRoutine(Entrance(IsDelay ? Delaytime : 0.0f));
}

void AnimateMeWorld::OnDisable() {
    world().tweens.KillTarget(Id());
    if (animationType == AnimationType::Scale) transform().SetLocalScale(kHidden);
}

eng::Routine AnimateMeWorld::Entrance(float delay) {
    if (delay > 0.0f) co_await eng::WaitRealSeconds{delay};
    Animate();
}

void AnimateMeWorld::Animate() {
    IsAnimateAvailable = false;
    if (Slides()) {
        eng::TweenHandle move = eng::MoveTo(transform(), OriginalPos, kMoveSeconds).SetTarget(Id()).SetIgnoreTimeScale();
        if (IsOverrideEaseType) move.SetEase(EaseType);
        return;
    }
    if (animationType != AnimationType::Scale) return;
    PlayScaleEntrance(transform(), Id(), OriginalScale, {IsOverrideEaseType, EaseType, IsBounceEffect, IsExtraBounceEffect});
}
