/*
 * Opens and closes the swatting game: shows the set, resets the kill count and sets InputActive,
 * without which RacketLogic takes no taps.
 */
#include "game/chores/mosquito/MosquitoHitChore.h"

#include "engine/core/SceneObject.h"
#include "game/cameras/CamSpot.h"
#include "game/tutorial/HandHint.h"

void MosquitoHitChore::StartGame() {
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    sceneObject().SetActive(true);
    // The counter is static, so without this it would keep the last play's value.
    NumberOfMosquitosToKill = MosquitosToKill;
    InputActive = true;
    if (view) view->SetActive(true);
}

void MosquitoHitChore::EndGame() {
    sceneObject().SetActive(false);
    if (view) view->SetActive(false);
    InputActive = false;
}
