/*
 * Manages the life of the sewing set. OnEnable builds a copy through CreateNew and OnDisable
 * destroys it; after a hit the chain is ResetGameAfterHit, ResetGame and CreateNew, with reset_
 * holding whichever delay is waiting. MoveObject finds the chore through Instance and ignores the
 * pointer unless InputActive is true.
 */
#include "game/chores/sew/SewPatchSys.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/sew/BurningUnit.h"
#include "game/chores/sew/ClothManager.h"
#include "game/chores/sew/MoveObject.h"
#include "game/fail/FailManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/HandHint.h"

SewPatchSys::SewPatchSys() {
    FailNumberOfMistakes = 3;
    MinimumRewardCoins = 100;
    MaximumRewardCoins = 300;
}

void SewPatchSys::OnEnable() {
    Instance = this;
    CreateNew();
}

void SewPatchSys::OnDisable() {
    DestroyCopy();
    InputActive = false;
}

void SewPatchSys::StartGame() {
    // A retry of the flow's (after the fail screen) repeats the cloth; a fresh start draws one.
    IsFromReset = ChoreParentAbstract::IsFromReset;
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    HideHandHint(scene());  // the set has a hand of its own
    // Comes last, because enabling runs OnEnable and so CreateNew, which reads IsFromReset.
    sceneObject().SetActive(true);
}

void SewPatchSys::EndGame() {
    // Otherwise a waiting reset could count a mistake or build a set after the chore has ended.
    StopRoutine(reset_);
    InputActive = false;
    SoundManager::Instance()->playSound(MoveObject::kSewingSlot, false, MoveObject::kSewingVolume);
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}

// Gives null between attempts, when no copy exists, so callers must check.
MoveObject* SewPatchSys::Control() const {
    const ClothManager* cloths = temp ? temp->GetComponentInChildren<ClothManager>(true) : nullptr;
    return cloths ? cloths->moveObjectScript.Get() : nullptr;
}

void SewPatchSys::SetEndCam() {
    if (MoveObject* control = Control()) {
        control->MouseButtonUp();
        control->isStopMovement = true;
    }
    SoundManager::Instance()->playSound(MoveObject::kSewingSlot, false, MoveObject::kSewingVolume);
}

void SewPatchSys::CleanAll() {
    if (MoveObject* control = Control())
        if (BurningUnit* brush = control->burningUnitScript.Get()) brush->StitchAll();
}

void SewPatchSys::CreateNew() {
    ChoreHost::Instance()->SetProgress.Raise(0.0f);
    eng::SceneObject* set = view.Get();
    if (!set || !sys) return;
    set->SetActive(true);
    temp = &sys(*set);
    // -1 stands for no repeat. The flag is cleared below, so it serves a single build.
    if (ClothManager* cloths = temp->GetComponentInChildren<ClothManager>(true)) cloths->StartGamePlay(IsFromReset ? LastLevelIndex : -1);
    IsFromReset = false;
    InputActive = true;
}

void SewPatchSys::DestroyCopy() {
    if (eng::SceneObject* copy = temp.Get()) scene().Destroy(*copy);
    temp = nullptr;
    if (view) view->SetActive(false);
}

void SewPatchSys::ResetGame() {
    DestroyCopy();
    InputActive = false;
    SoundManager::Instance()->playSound(MoveObject::kSewingSlot, false, MoveObject::kSewingVolume);
    FailManager& fail = *FailManager::Instance();
    fail.MakeMistake();
    // With the fail screen open nothing is rebuilt here. Otherwise the new set comes 0.3 s later,
    // which is 1.3 s after the hit.
    if (!fail.IsFailScreenOpen()) reset_ = StartRoutine(After(kRebuildAfter, &SewPatchSys::CreateNew));
}

void SewPatchSys::ResetGameAfterHit() {
    // Another hit during the wait starts the wait again, so the two together cost one mistake.
    StopRoutine(reset_);
    reset_ = StartRoutine(After(kResetAfterHit, &SewPatchSys::ResetGame));
}

bool SewPatchSys::ResetPending() const { return world().routines.IsRunning(reset_); }

// Waits, then calls the given member once; stopping the routine's handle during the wait drops the
// call.
eng::Routine SewPatchSys::After(float seconds, void (SewPatchSys::*step)()) {
    co_await eng::WaitSeconds{seconds};
    (this->*step)();
}
