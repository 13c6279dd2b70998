#include "game/chores/socks/matchSocksSys.h"

#include "engine/core/SceneObject.h"
#include "game/cameras/CamSpot.h"
#include "game/tutorial/HandHint.h"

void matchSocksSys::OnEnable() {
    if (view) view->SetActive(true);
}

void matchSocksSys::OnDisable() {
    if (view) view->SetActive(false);
}

void matchSocksSys::StartGame() {
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    sceneObject().SetActive(true);
    HideHandHint(scene());  // the set has a hand of its own
}

void matchSocksSys::EndGame() {
    InputActive = false;
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}
