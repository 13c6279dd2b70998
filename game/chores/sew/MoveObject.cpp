/*
 * Runs one attempt at stitching a patch, from its entrance to the result. _start resets the flags,
 * takes the badge from the manager and begins a chain in which each tween's completion launches
 * the next step, ending with the machine at the first node. Update then turns the pointer into
 * work by switching the path follower, brush, animator, collider and sound on and off; the
 * follower and brush do the moving and stitching. isStopMovement ends an attempt, finished or
 * spoiled, and blocks Update and GameComplete until _start clears it.
 */
#include "game/chores/sew/MoveObject.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/UiRaycast.h"
#include "game/SavedKeys.h"
#include "game/chores/sew/BadgeScript.h"
#include "game/chores/sew/BurningUnit.h"
#include "game/chores/sew/ClothManager.h"
#include "game/chores/sew/ObjectRotation.h"
#include "game/chores/sew/PathFollower.h"
#include "game/chores/sew/RotationShake.h"
#include "game/chores/sew/SewPatchSys.h"
#include "game/chores/sew/SewScreens.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/screens/UIManagerExtension.h"

namespace {

constexpr glm::vec4 kThread{241.0f / 255.0f, 208.0f / 255.0f, 47.0f / 255.0f, 1.0f};
// Where the patch drops in from, in the set's space: high above, behind the camera.
constexpr glm::vec3 kPatchFrom = glm::vec3(0.0f, 131.0f, 40.0f) * ClothManager::kClothScale;
// With the 0.3 s shake and the 0.3 s move to the first node, the machine is in place about 1.5 s
// after _start.
constexpr float kPatchWait = 0.5f, kPatchFlight = 0.4f;
constexpr glm::vec3 kClothShake{0.0f, 5.0f, 0.0f};
constexpr float kClothShakeSeconds = 0.3f;
constexpr float kToFirstNode = 0.3f;
constexpr glm::vec3 kCameraShake{1.0f, 1.0f, 0.0f};
constexpr float kCameraShakeSeconds = 0.5f;
constexpr float kObstaclesShrink = 0.2f;
constexpr float kZoomOutSeconds = 1.2f;

}  // namespace

void MoveObject::SewingSound(bool on) const { SoundManager::Instance()->playSound(kSewingSlot, on, kSewingVolume); }

// The badge is taken afresh from the manager on each call, because the rest of the class reaches
// it through badgeScript. If manager, badge or brush is missing, the flags are reset and the sound
// is off, but nothing else is set up.
void MoveObject::_start() {
    SewingSound(false);
    isStopMovement = false;
    isMoveStart = false;
    obstaclesGone_ = false;
    ClothManager* cloths = manager.Get();
    BadgeScript* badge = cloths ? cloths->badgeScript.Get() : nullptr;
    badgeScript = badge;
    BurningUnit* brush = burningUnitScript.Get();
    if (!cloths || !badge || !brush) return;
    if (PathFollower* path = badge->pathFollower.Get()) path->isPathFollow = false;
    if (eng::MeshRenderer* edge = badge->mainBadgeMeshFilter.Get()) brush->InitializeStitches(*edge);
    if (eng::Animator* animator = sewingMachineAnimator.Get()) animator->SetBool("isAnimation", false);
    brush->SetEnabled(false);
    if (moveObjectCollider) moveObjectCollider->SetEnabled(false);
    if (tut) tut->SetActive(!SavedKeys::StTut.HasKey());
    life = 0.0f;
    chance = 1;
    for (const EffectClass& effect : badge->effectClasses)
        if (ObjectRotation* obstacle = effect.objectRotation.Get()) obstacle->SetEffects(effect.effectType);
    if (cloths->threadObjectMaterial) cloths->threadObjectMaterial->color = kThread;

    eng::SceneObject* patch = badge->badgerParent.Get();
    if (!patch) return;
    // The start is turned from the set's space into a world position, while the flight below ends
    // at local zero, under the patch's own parent.
    if (const eng::Transform* set = cloths->transform().parent()) patch->transform().SetPosition(set->TransformPoint(kPatchFrom));
    // The callbacks hold a Ref, not this: the set can be destroyed while a tween waits, and Get
    // then gives null.
    const eng::Ref<MoveObject> self(this);
    eng::LocalMoveTo(patch->transform(), glm::vec3(0.0f), kPatchFlight)
        .SetDelay(kPatchWait)
        .SetEase(eng::Ease::InOutExpo)
        .OnComplete([self] {
            MoveObject* control = self.Get();
            BadgeScript* b = control ? control->badgeScript.Get() : nullptr;
            eng::SceneObject* cloth = b ? b->cloth.Get() : nullptr;
            if (!cloth) return;
            ShakeRotation(*cloth, kClothShake, kClothShakeSeconds).OnComplete([self] {
                if (MoveObject* c = self.Get()) c->MachineToFirstNode();
            });
        });
}

void MoveObject::MachineToFirstNode() {
    ClothManager* cloths = manager.Get();
    BadgeScript* badge = badgeScript.Get();
    PathFollower* path = badge ? badge->pathFollower.Get() : nullptr;
    eng::SceneObject* machine = cloths ? cloths->sewingMachine.Get() : nullptr;
    if (!path || !machine || path->PathNode.empty() || !path->PathNode.front()) return;
    const eng::Ref<MoveObject> self(this);
    // Zoom and move both last 0.3 s, so each enables this component at its end, and each checks
    // isStopMovement in case the attempt was ended on the way.
    ZoomCamera(ZOOM_FOV, kToFirstNode).OnComplete([self] {
        if (MoveObject* c = self.Get(); c && !c->isStopMovement) c->SetEnabled(true);
    });
    eng::MoveTo(machine->transform(), path->PathNode.front()->transform().position(), kToFirstNode).OnComplete([self] {
        MoveObject* control = self.Get();
        if (!control) return;
        if (!control->isStopMovement) control->SetEnabled(true);
        control->RefreshBadgeTutorial();
        // The path starts once the machine stands on node 0. Its first leg then has no length, and
        // PathFollower goes straight on to node 1 at the first hold.
        if (BadgeScript* b = control->badgeScript.Get())
            if (PathFollower* p = b->pathFollower.Get()) p->PathFollowerStart();
    });
}

// The camera is the house's: the tween is tied to the set, so it stops when the set goes.
eng::TweenHandle MoveObject::ZoomCamera(float fieldOfView, float seconds) const {
    ClothManager* cloths = manager.Get();
    eng::Camera* cam = cloths ? cloths->Cam() : nullptr;
    if (!cam) return {};
    const eng::Ref<eng::Camera> camRef(cam);
    return world().tweens.To(cam->fieldOfView, fieldOfView, seconds, [camRef](float fov) {
        if (eng::Camera* c = camRef.Get()) c->fieldOfView = fov;
    }).SetEase(eng::Ease::InOutExpo).SetTarget(sceneObject().Id());
}

void MoveObject::RefreshBadgeTutorial() const {
    if (ClothManager* cloths = manager.Get())
        if (SewGamePlayScreen* play = cloths->gamePlayView.Get()) play->RefreshBadgeTutorial();
}

void MoveObject::Update() {
    SewPatchSys* sys = SewPatchSys::Instance.Get();
    BurningUnit* brush = burningUnitScript.Get();
    if (isStopMovement || !sys || !sys->InputActive || !brush) return;
    const eng::Input& input = world().input;
    // A press on the UI leaves isMoveStart false, so holding on from there does nothing until a
    // new press.
    if (input.pointerDown() && !eng::IsPointerOverUi(world(), input.pointerPosition())) {
        if (eng::Animator* animator = sewingMachineAnimator.Get()) animator->SetBool("isAnimation", true);
        if (moveObjectCollider) moveObjectCollider->SetEnabled(true);
        brush->SetEnabled(true);
        SewingSound(true);
        SavedKeys::TutorialBadge.Set(1);
        if (ClothManager* cloths = manager.Get())
            if (SewGamePlayScreen* play = cloths->gamePlayView.Get()) play->HideBadgeTutorial();
        isMoveStart = true;
        // At 30 fps a frame adds 2 ticks, so with this 1 the first held frame gives three and the
        // later ones two.
        tickDue_ = 1.0f;  // the first held frame ticks
        if (!SavedKeys::StTut.HasKey()) {
            if (tut) tut->SetActive(false);
            SavedKeys::StTut.Mark();
        }
    } else if (isMoveStart && input.pointerHeld()) {
        if (BadgeScript* badge = badgeScript.Get())
            if (PathFollower* path = badge->pathFollower.Get()) path->isPathFollow = true;
        // One light tick a frame at 60 fps, as many a second at any frame rate.
        for (tickDue_ += world().time.deltaTime * kTicksASecond; tickDue_ >= 1.0f; tickDue_ -= 1.0f)
            HapticTouchManager::LightHapticTouch();
        life = brush->progress / BADGE_PROGRESS;
    }
    // Not an else branch, so a press and release seen in the same frame are still switched off
    // here. The attempt is judged on release: passing the mark while holding finishes nothing yet.
    if (isMoveStart && input.pointerUp()) {
        MouseButtonUp();
        GameComplete();
        SewingSound(false);
    }
}

// Undoes what a press switched on, except the sound, which the callers stop themselves. Repeating
// it changes nothing, so GameComplete can call it again after Update has.
void MoveObject::MouseButtonUp() {
    isMoveStart = false;
    if (BadgeScript* badge = badgeScript.Get())
        if (PathFollower* path = badge->pathFollower.Get()) path->isPathFollow = false;
    if (eng::Animator* animator = sewingMachineAnimator.Get()) animator->SetBool("isAnimation", false);
    if (moveObjectCollider) moveObjectCollider->SetEnabled(false);
    if (BurningUnit* brush = burningUnitScript.Get()) brush->SetEnabled(false);
}

void MoveObject::GameComplete() {
    BurningUnit* brush = burningUnitScript.Get();
    // The test is strict: a progress of exactly 0.95 is not enough, 0.96 is. isStopMovement also
    // keeps a spoiled attempt from completing.
    if (isStopMovement || !brush || !(brush->progress > BADGE_PROGRESS)) return;
    // Progress goes out as a full 1, although almost a twentieth of the edge may still be bare.
    if (SewPatchSys* sys = SewPatchSys::Instance.Get()) sys->ReportProgress(1.0f);
    HapticTouchManager::HeavyHapticTouch();
    isStopMovement = true;
    MouseButtonUp();
    SewingSound(false);
    ZoomOutCamera(false);
    ClothManager* cloths = manager.Get();
    if (!cloths) return;
    if (SewGamePlayScreen* play = cloths->gamePlayView.Get()) UIScreenManager::UIManagerExtension::Hide(*play);
    if (SewLevelCompleteScreen* done = cloths->levelCompleteView.Get()) UIScreenManager::UIManagerExtension::Display(*done);
}

void MoveObject::ChanceUpdate_Badge() {
    MouseButtonUp();
    chance = 0;
    if (eng::Animator* animator = sewingMachineAnimator.Get()) animator->SetBool("isAnimation", false);
    // From here Update ignores the pointer, so the machine stays put even with the finger still
    // down.
    isStopMovement = true;
    SewingSound(false);
}

void MoveObject::ShakeCamera() {
    ClothManager* cloths = manager.Get();
    eng::Camera* cam = cloths ? cloths->Cam() : nullptr;
    if (cam) ShakeRotation(cam->sceneObject(), kCameraShake, kCameraShakeSeconds).SetTarget(sceneObject().Id());
}

void MoveObject::DisableRollerBlade() {
    if (obstaclesGone_) return;
    // Set when the shrinking starts, not when it ends, so ObstaclesGone is already true while the
    // shapes can still be seen.
    obstaclesGone_ = true;
    BadgeScript* badge = badgeScript.Get();
    if (!badge) return;
    for (const EffectClass& effect : badge->effectClasses) {
        ObjectRotation* obstacle = effect.objectRotation.Get();
        if (!obstacle) continue;
        const eng::Ref<eng::SceneObject> gone(&obstacle->sceneObject());
        eng::ScaleTo(obstacle->transform(), glm::vec3(0.0f), kObstaclesShrink).OnComplete([gone] {
            if (eng::SceneObject* o = gone.Get()) o->SetActive(false);
        });
    }
}

void MoveObject::ZoomOutCamera(bool IsForced) {
    DisableRollerBlade();
    ClothManager* cloths = manager.Get();
    if (!cloths) return;
    if (eng::SceneObject* needle = cloths->sewingMachineNeedle.Get()) needle->SetActive(false);
    // Unforced, the moves and the widening of the view to 100 degrees share the same 1.2 s and so
    // end together.
    const float seconds = IsForced ? 0.0f : kZoomOutSeconds;
    const glm::vec3 middle = cloths->transform().position();
    if (eng::SceneObject* machine = cloths->sewingMachine.Get())
        eng::MoveTo(machine->transform(), middle, seconds).SetEase(eng::Ease::InOutExpo);
    eng::MoveTo(transform(), middle, seconds).SetEase(eng::Ease::InOutExpo);
    ZoomCamera(ZOOM_OUT_FOV_COMPLETE, seconds);
}
