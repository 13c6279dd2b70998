#include "game/chores/breakfast/BreakfastSystem.h"

#include "game/cameras/CamSpot.h"
#include "game/chores/breakfast/BreakfastManager.h"
#include "game/tutorial/HandHint.h"

void BreakfastSystem::StartGame() {
    sceneObject().SetActive(true);
    if (gameTemplate) gameTemplate->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), kCamFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (manager) manager->StartMyGame();
    InputActive = true;
    HideHandHint(scene());  // the tipping box shows what to do by itself
}

void BreakfastSystem::EndGame() {
    if (manager) manager->EndGame();
    if (gameTemplate) gameTemplate->SetActive(false);
    InputActive = false;
}

void BreakfastSystem::SetEndCam() {
    if (manager) manager->StopRoutine();
}
