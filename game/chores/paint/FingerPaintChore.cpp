#include "game/chores/paint/FingerPaintChore.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/paint/addColor.h"
#include "game/sound/SoundManager.h"

void FingerPaintChore::StartGame() {
    sceneObject().SetActive(true);
    if (view) view->SetActive(true);
    // Home is where the brush volume starts out in this copy, wherever the copy was placed.
    if (detect) defPos = detect->transform().position();
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, camera());
    eng::MeshRenderer* m = model();
    if (m) paintedMesh() = m->mesh;
    painter_.Begin(world(), m ? m->mesh : nullptr);
    InputActive = true;
}

void FingerPaintChore::Update() {
    painter_.Update(world(), InputActive,
                    {.camera = camera(), .model = model(), .detect = detect.Get(), .tool = tool(), .home = defPos,
                     .smooth = Smooth, .toolHome = ToolHome(), .homeSmooth = HomeSmooth},
                    *this);
}

void FingerPaintChore::EndGame() {
    sceneObject().SetActive(false);
    if (eng::MeshRenderer* m = model())
        if (auto* paint = m->sceneObject().GetComponent<addColor>()) paint->paintBlack();  // dirty for the next play
    if (view) view->SetActive(false);
    if (hand.spot) HideHandHint(scene());
    InputActive = false;
    // Ending with the finger still down never sees a release, and the hidden chore no longer
    // updates: end the stroke's sound and effects here.
    OnRelease();
}

void FingerPaintChore::Loop(bool on) const {
    if (style_.loopClip < 0) return;
    SoundManager::Instance()->playSound(style_.loopClip, on, on ? style_.loopVolume : kLoopOffVolume);
}
