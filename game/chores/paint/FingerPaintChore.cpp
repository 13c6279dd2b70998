#include "game/chores/paint/FingerPaintChore.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/chores/paint/addColor.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/home/HomeSceneRefs.h"
#include "game/sound/SoundManager.h"

void FingerPaintChore::StartGame() {
    sceneObject().SetActive(true);
    if (view) view->SetActive(true);
    // Home is where the brush volume starts out in this copy, wherever the copy was placed.
    if (detect) defPos = detect->transform().position();
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (style_.handHint) HomeSceneRefs::ShowHandHint(scene(), true);
    if (eng::MeshRenderer* m = model()) {
        paintedMesh() = m->mesh;
        painter_.emplace(m->mesh, style_.rule);
    }
    InputActive = true;
}

void FingerPaintChore::Update() {
    const eng::Input& in = world().input;
    const float f = FollowFraction(world().time.deltaTime, Smooth);
    if (InputActive && in.pointerHeld()) {
        Rub(f);
    } else if (InputActive) {
        if (detect) FollowToward(detect->transform(), defPos, f);
        Idle();
    }
    // Also after input went off: a finger lifted late must not leave the loop running.
    if (in.pointerUp()) Loop(false);
}

void FingerPaintChore::Rub(float fraction) {
    eng::Camera* cam = camera();
    eng::RaycastHit hit;
    // A touch that hits nothing leaves everything where it was.
    if (!cam || !detect ||
        !eng::Physics::Raycast(cam->ScreenPointToRay(world().input.pointerPosition()), eng::Physics::kMaxRayDistance,
                               eng::Physics::kAllLayers, &hit))
        return;
    FollowToward(detect->transform(), hit.point, fraction);
    if (eng::SceneObject* t = tool()) {
        FollowToward(t->transform(), hit.point + style_.toolLift * hit.normal, fraction);
        if (style_.turn == ToolTurn::UpAgainstNormal) PointAxisAlong(t->transform(), {0, 1, 0}, -hit.normal);
        if (style_.turn == ToolTurn::ForwardAlongNormal) PointAxisAlong(t->transform(), {0, 0, 1}, hit.normal);
    }
    PaintVerts();
    CheckProgress();
    if (InputActive) Contact();
}

void FingerPaintChore::PaintVerts() {
    eng::MeshRenderer* m = model();
    if (!painter_ || !m || !detect) return;
    if (style_.loopOnEachPass) Loop(true);
    const PaintPass pass = painter_->PaintVerts(m->transform().localToWorld(), detect->worldBounds());
    if (pass.hapticTick) HapticTouchManager::MediumHapticTouch();
}

void FingerPaintChore::CheckProgress() {
    if (painter_) SetProgress(painter_->CheckProgress());
}

void FingerPaintChore::EndGame() {
    sceneObject().SetActive(false);
    if (eng::MeshRenderer* m = model())
        if (auto* paint = m->sceneObject().GetComponent<addColor>()) paint->paintBlack();  // dirty for the next play
    if (view) view->SetActive(false);
    if (style_.handHint) HomeSceneRefs::ShowHandHint(scene(), false);
    InputActive = false;
    // Ending with the finger still down never sees a release, and the hidden chore no longer
    // updates: fade the loop out here.
    Loop(false);
}

void FingerPaintChore::Loop(bool on) const {
    SoundManager::Instance()->playSound(style_.loopClip, on, on ? kLoopOnVolume : kLoopOffVolume);
}
