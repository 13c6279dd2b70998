#include "game/tutorial/HandTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"

bool HandTutorial::IsTutorialComplete() const { return SavedKeys::IsTutorialComplete(currTask).Get(); }
void HandTutorial::IsTutorialComplete(bool done) const { SavedKeys::IsTutorialComplete(currTask).Set(done); }

void HandTutorial::Awake() {
    if (!IsHandLoopAnimation) OriginalScale = transform().localScale();
}

void HandTutorial::OnEnable() {
    if (!IsIndependantofTask && IsTutorialComplete()) {
        sceneObject().SetActive(false);
        return;
    }
    if (!IsIndependantofTask && IsHandLoopAnimation) return;
    StopRoutine(anim_);
    anim_ = StartRoutine(Animate());
}

void HandTutorial::OnDisable() {
    // The routine stops with the component; a stroke or pulse cut short must not run on
    // while the hand is hidden, nor leave it shrunk for its next showing.
    world().tweens.KillTarget(Id());
    if (IsScaleOne) transform().SetLocalScale(OriginalScale);
}

void HandTutorial::Update() {
    if (IsIndependantofTask || !world().input.pointerDown()) return;
    IsTutorialComplete(true);
    if (IsHandLoopAnimation) StopRoutine(anim_);
    sceneObject().SetActive(false);
}

bool HandTutorial::IsAnimating() const { return world().routines.IsRunning(anim_); }

eng::Routine HandTutorial::Animate() {
    for (;;) {
        if (!IsIndependantofTask && IsTutorialComplete()) co_return;
        if (!IsScaleOne) {
            Stroke(MinusLimit, kMoveSeconds);
            co_await eng::WaitSeconds{kMoveSeconds};
            Stroke(MaxLimit, IsStopMovement ? 0.0f : kMoveSeconds);
            co_await eng::WaitSeconds{kMoveSeconds};
        } else {
            Press(OriginalScale * kPulseScale);
            co_await eng::WaitSeconds{kPulseHold};
            Press(OriginalScale);
            co_await eng::WaitSeconds{kPulseRest};
        }
    }
}

// Each move first lands the one before on its end. A wait resumes on the frame its time is up,
// before that frame's tweens run, so the last move still has a frame to go: left alive, it
// would overwrite an instant return and leave the hand at MinusLimit.
void HandTutorial::Stroke(float to, float seconds) {
    world().tweens.KillTarget(Id(), /*complete=*/true);
    if (seconds <= 0.0f) {
        SetCoordinate(to);
        return;
    }
    const eng::Ref<HandTutorial> self(this);
    world()
        .tweens.To(Coordinate(), to, seconds,
                   [self](float v) {
                       if (HandTutorial* hand = self.Get()) hand->SetCoordinate(v);
                   })
        .SetTarget(Id());
}

void HandTutorial::Press(glm::vec3 scale) {
    world().tweens.KillTarget(Id(), /*complete=*/true);
    eng::ScaleTo(transform(), scale, kPulseSeconds).SetTarget(Id());
}

float HandTutorial::Coordinate() const {
    const eng::RectTransform* rect = sceneObject().GetComponent<eng::RectTransform>();
    if (rect && !IsPositionOnZ) return IsPositionOnY ? rect->anchoredPosition.y : rect->anchoredPosition.x;
    const glm::vec3 p = transform().localPosition();
    return IsPositionOnY ? p.y : IsPositionOnZ ? p.z : p.x;
}

void HandTutorial::SetCoordinate(float value) {
    if (eng::RectTransform* rect = sceneObject().GetComponent<eng::RectTransform>(); rect && !IsPositionOnZ) {
        (IsPositionOnY ? rect->anchoredPosition.y : rect->anchoredPosition.x) = value;
        return;
    }
    glm::vec3 p = transform().localPosition();
    (IsPositionOnY ? p.y : IsPositionOnZ ? p.z : p.x) = value;
    transform().SetLocalPosition(p);
}
