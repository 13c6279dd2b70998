/*
 * Sets up a dog walk and follows it to its end. Reset puts the dog, the camera mark and both tiles
 * at their starts; after that Dogmovement drives the chore, asking Paused every frame, calling
 * AddProgress on the path and GardenPosition at each marker. Full progress sets isgameover, which
 * makes Paused true and so halts the dog.
 */
#include "game/chores/pets/WalkTheDogManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/pets/DogBelt.h"
#include "game/chores/pets/DogFollowCam.h"
#include "game/chores/pets/Dogmovement.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"

namespace {

constexpr glm::vec3 kDogStart{0.0f, -3.1f, -6.5f};
constexpr glm::vec3 kCamStart{0.0f, 1.75f, -10.8f};

}  // namespace

void WalkTheDogManager::StartGame() {
    sceneObject().SetActive(true);
    if (Game) Game->SetActive(true);
    // Comes before AimRecordAt, which reads the cam transform that Reset puts back at kCamStart.
    Reset();
    if (cam) AimRecordAt(MyCamAndLightProperties, cam->transform(), kCamFOV);
    LoadAndSetCam();
    if (follow) {
        follow->myTrans = eng::Camera::main() ? &eng::Camera::main()->sceneObject() : nullptr;
        follow->SetEnabled(true);
    }
    InputActive = true;
}

void WalkTheDogManager::Reset() {
    if (dog) {
        dog->transform().SetLocalPosition(kDogStart);
        // The identity rotation: glm's constructor takes w first.
        dog->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        dog->isFinish = false;
        dog->IsWalkingStarted = false;
        dog->yAngle = 0.0f;
    }
    if (cam) cam->transform().SetLocalPosition(kCamStart);
    if (dogAnimator) dogAnimator->Play("Walk");
    if (Garden1) Garden1->transform().SetLocalPosition({0, 0, 0});
    if (Garden2) Garden2->transform().SetLocalPosition({0, 0, kTileLength});
    if (handBelt) {
        handBelt->SetEnabled(true);
        if (auto* belt = handBelt->sceneObject().GetComponent<DogBelt>()) belt->SetEnabled(true);
    }
    garden1 = true;
    isgameover = false;
    zPos = kTileLength;
    progress = 0.0f;
}

void WalkTheDogManager::EndGame() {
    InputActive = false;
    if (follow) follow->SetEnabled(false);
    if (Game) Game->SetActive(false);
    sceneObject().SetActive(false);
}

void WalkTheDogManager::SetEndCam() {
    // Switching the follower off also stops LateUpdate from copying, so the record keeps the last
    // followed position.
    if (follow) follow->SetEnabled(false);
    if (handBelt)
        if (auto* belt = handBelt->sceneObject().GetComponent<DogBelt>()) belt->SetEnabled(false);
}

void WalkTheDogManager::LateUpdate() {
    if (follow && follow->enabled() && follow->myTrans) MyCamAndLightProperties.camPos = follow->myTrans->transform().position();
}

bool WalkTheDogManager::Paused() const {
    const FailManager& fail = *FailManager::Instance();
    return isgameover || !InputActive || (fail.RulesOn() && fail.IsFailChecking && !fail.IsTimerStarted);
}

void WalkTheDogManager::AddProgress() {
    if (Paused()) return;
    // At 0.0007 a step, a full walk takes about 1,429 physics steps on the path.
    progress += kStepProgress;
    SetProgress(progress);
    if (progress >= 1.0f) {
        // From here Paused returns true, so later contacts return early and the ending runs once.
        isgameover = true;
        if (dog) dog->isFinish = true;
        if (handBelt) handBelt->SetEnabled(false);
        if (dogAnimator) dogAnimator->CrossFade("Sitting", 0.2f);
    } else {
        HapticTouchManager::LightHapticTouch();
    }
}

// Moves the tiles in turn, with zPos as the next free place. After Reset the first call sets
// Garden2 at 30, where it already stands, the second moves Garden1 to 60 and the third Garden2 to
// 90.
void WalkTheDogManager::GardenPosition() {
    eng::SceneObject* tile = garden1 ? Garden2.Get() : Garden1.Get();
    if (tile) tile->transform().SetLocalPosition({0, 0, zPos});
    garden1 = !garden1;
    zPos += kTileLength;
}
