#include "game/room/AnimateMeWorld.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"

namespace {
constexpr glm::vec3 kHidden{0.0f, 0.0f, 1.0f};
}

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
    if (IsFirstSet) return;
    OriginalPos = transform().position();
    OriginalScale = transform().localScale();
    IsFirstSet = true;
}

void AnimateMeWorld::Rest() {
    if (Slides()) transform().SetPosition(OriginalPos);
    if (animationType == AnimationType::Scale) transform().SetLocalScale(OriginalScale);
}

void AnimateMeWorld::OnEnable() {
    if (!IsAnimateAvailable || animationType == AnimationType::None) {
        Rest();
        return;
    }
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

eng::TweenHandle AnimateMeWorld::ScaleTween(glm::vec3 to, float seconds) {
    return eng::ScaleTo(transform(), to, seconds).SetTarget(Id()).SetIgnoreTimeScale();
}

void AnimateMeWorld::Animate() {
    IsAnimateAvailable = false;
    if (Slides()) {
        eng::TweenHandle move = eng::MoveTo(transform(), OriginalPos, kMoveSeconds).SetTarget(Id()).SetIgnoreTimeScale();
        if (IsOverrideEaseType) move.SetEase(EaseType);
        return;
    }
    if (animationType != AnimationType::Scale) return;
    if (IsOverrideEaseType) {
        ScaleTween(OriginalScale, 0.5f).SetEase(EaseType);
    } else if (IsBounceEffect && IsExtraBounceEffect) {
        const eng::Ref<AnimateMeWorld> self(this);
        ScaleTween(OriginalScale * 1.3f, 1.0f).OnComplete([self] {
            if (AnimateMeWorld* me = self.Get()) me->ScaleTween(me->OriginalScale, 0.5f);
        });
    } else if (IsBounceEffect) {
        ScaleTween(OriginalScale, 0.5f).SetEase(eng::Ease::OutBounce);
    } else {
        ScaleTween(OriginalScale, 0.3f);
    }
}
