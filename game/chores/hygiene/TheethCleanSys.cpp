#include "game/chores/hygiene/TheethCleanSys.h"

#include "engine/core/SceneObject.h"

void TheethCleanSys::OnEnable() {
    if (shownBefore_) return;
    shownBefore_ = true;  // before StartGame, which shows this object itself
    StartGame();
}

void TheethCleanSys::OnPass(const PaintPass&, const eng::RaycastHit&) {
    if (soap && !soap->isPlaying()) soap->Play();
    Loop(true);
}

void TheethCleanSys::WhileIdle() {
    // A resting brush makes no foam, as the car's sponge stops foaming when the finger lifts.
    if (soap) soap->Stop();
    Loop(false);
}

void TheethCleanSys::SetEndCam() {
    if (soap) soap->Stop();
    if (brush) brush->SetActive(false);
    Loop(false);
}
