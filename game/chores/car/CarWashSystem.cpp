/*
 * Adds the car's own parts to the finger painting chore: StartGame sets the view, starts the
 * turntable and picks a look, the hold and release hooks run the foam, and SetEndCam stops the
 * turntable and widens the view.
 */
#include "game/chores/car/CarWashSystem.h"

#include <algorithm>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/cameras/camEffect.h"

void CarWashSystem::StartGame() {
    camFOV = DefaultCamFOV;
    FingerPaintChore::StartGame();
    if (myCarRotationScript) myCarRotationScript->SetEnabled(true);
    if (eng::Camera* cam = camera()) cam->fieldOfView = DefaultCamFOV;
    // Emptied first, so a second start does not list the same effects twice.
    camMoves.clear();
    if (view)
        for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
    PickLook();
}

void CarWashSystem::PickLook() {
    // A list longer than its partner has no pair for its extra entries.
    const size_t looks = std::min(dirty.size(), clean.size());
    eng::Material* material = car ? car->material() : nullptr;
    // With no complete pair or no material, the car keeps the look it has.
    if (looks == 0 || !material) return;
    const auto r = static_cast<size_t>(world().random.Range(0, static_cast<int>(looks)));
    // One index serves both lists, so the dirty and clean textures always belong together.
    material->SetTexture("_TexA", dirty[r]);
    material->SetTexture("_TexB", clean[r]);
}

void CarWashSystem::WhileHeld() {
    // Checked first, so repeated calls during a hold start the foam only once.
    if (myFoam && !myFoam->isPlaying()) myFoam->Play();
}

void CarWashSystem::OnRelease() {
    if (myFoam) myFoam->Stop();
    Loop(false);
}

void CarWashSystem::MeasureReach(FingerReach& reach) {
    CarTurntable* turntable = myCarRotationScript.Get();
    MarkFromEachTurn(reach, turntable ? &turntable->transform() : nullptr, kReachPoses);
}

void CarWashSystem::CleanAll() {
    if (!carMesh) return;
    // White is the fully washed colour, so this cleans every vertex, including those the sponge
    // never reached.
    std::fill(carMesh->colors.begin(), carMesh->colors.end(), glm::vec4(1.0f));
    carMesh->ColorsChanged();
}

void CarWashSystem::SetEndCam() {
    if (eng::Camera* cam = camera()) {
        // The camera may go away during the half-second tween, so each step looks it up again.
        const eng::Ref<eng::Camera> ref(cam);
        world().tweens.To(cam->fieldOfView, FinalCamFOV, kEndTurnSeconds, [ref](float fov) {
                          if (eng::Camera* c = ref.Get()) c->fieldOfView = fov;
                      })
            .SetTarget(cam->Id());
    }
    if (myCarRotationScript) {
        // Disabled before the tween, or its Update would keep adding yaw while the tween turns the
        // same transform.
        myCarRotationScript->SetEnabled(false);
        // The turntable sits on the car's root: the whole car turns to show its front.
        eng::RotateTo(myCarRotationScript->transform(), eng::Transform::EulerToQuat({0, 180, 0}), kEndTurnSeconds);
    }
}
