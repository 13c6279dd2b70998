#include "game/chores/car/CarWashSystem.h"

#include <algorithm>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/cameras/CamSpot.h"
#include "game/cameras/camEffect.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/home/HomeSceneRefs.h"
#include "game/sound/SoundManager.h"
#include "game/chores/paint/addColor.h"

void CarWashSystem::StartGame() {
    sceneObject().SetActive(true);
    if (view) view->SetActive(true);
    // Home is where the brush volume starts out in this copy, wherever the copy was placed.
    if (detect) defPos = detect->transform().position();
    HomeSceneRefs::ShowHandHint(scene(), true);
    if (car) {
        carMesh = car->mesh;
        painter_.emplace(carMesh, DirtRules::Car);
    }
    if (myCarRotationScript) myCarRotationScript->SetEnabled(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), DefaultCamFOV);
    LoadAndSetCam();
    if (eng::Camera* cam = camera()) cam->fieldOfView = DefaultCamFOV;
    camMoves.clear();
    if (view)
        for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
    PickLook();
    InputActive = true;
}

void CarWashSystem::PickLook() {
    // A list longer than its partner has no pair for its extra entries.
    const size_t looks = std::min(dirty.size(), clean.size());
    eng::Material* material = car ? car->material() : nullptr;
    if (looks == 0 || !material) return;
    const auto r = static_cast<size_t>(world().random.Range(0, static_cast<int>(looks)));
    material->SetTexture("_TexA", dirty[r]);
    material->SetTexture("_TexB", clean[r]);
}

void CarWashSystem::Update() {
    const eng::Input& in = world().input;
    const float f = FollowFraction(world().time.deltaTime, Smooth);
    if (InputActive && in.pointerHeld()) {
        if (myFoam && !myFoam->isPlaying()) myFoam->Play();
        eng::Camera* cam = camera();
        eng::RaycastHit hit;
        if (cam && detect) {
            const glm::vec2 aim = in.pointerPosition() + glm::vec2(0.0f, kRayLift * cam->screenSize().y);
            if (eng::Physics::Raycast(cam->ScreenPointToRay(aim), eng::Physics::kMaxRayDistance,
                                      eng::Physics::kAllLayers, &hit)) {
                FollowToward(detect->transform(), hit.point, f);
                if (brush) {
                    FollowToward(brush->transform(), hit.point + kToolLift * hit.normal, f);
                    PointAxisAlong(brush->transform(), {0, 1, 0}, hit.normal);
                }
                PaintVerts();
                CheckProgress();
            }
        }
    } else if (InputActive && detect) {
        FollowToward(detect->transform(), defPos, f);
    }
    if (in.pointerUp()) StopWashing();
}

void CarWashSystem::PaintVerts() {
    if (!painter_ || !car || !detect) return;
    SoundManager::Instance()->playSound(kWashClip, true, kWashVolume);
    const PaintPass pass = painter_->PaintVerts(car->transform().localToWorld(), detect->worldBounds());
    if (pass.hapticTick) HapticTouchManager::MediumHapticTouch();
}

void CarWashSystem::CheckProgress() {
    if (painter_) SetProgress(painter_->CheckProgress());
}

void CarWashSystem::CleanAll() {
    if (!carMesh) return;
    std::fill(carMesh->colors.begin(), carMesh->colors.end(), glm::vec4(1.0f));
    carMesh->ColorsChanged();
}

void CarWashSystem::SetEndCam() {
    if (eng::Camera* cam = camera()) {
        const eng::Ref<eng::Camera> ref(cam);
        world().tweens.To(cam->fieldOfView, FinalCamFOV, kEndTurnSeconds, [ref](float fov) {
                          if (eng::Camera* c = ref.Get()) c->fieldOfView = fov;
                      })
            .SetTarget(cam->Id());
    }
    if (myCarRotationScript) {
        myCarRotationScript->SetEnabled(false);
        // The turntable sits on the car's root: the whole car turns to show its front.
        eng::RotateTo(myCarRotationScript->transform(), eng::Transform::EulerToQuat({0, 180, 0}), kEndTurnSeconds);
    }
}

void CarWashSystem::EndGame() {
    sceneObject().SetActive(false);
    if (car)  // dirty again for the next play
        if (auto* paint = car->sceneObject().GetComponent<addColor>()) paint->paintBlack();
    if (view) view->SetActive(false);
    HomeSceneRefs::ShowHandHint(scene(), false);
    InputActive = false;
    // Ending with the finger still down never sees a release: stop the foam and loop here.
    StopWashing();
}

void CarWashSystem::StopWashing() {
    if (myFoam) myFoam->Stop();
    SoundManager::Instance()->playSound(kWashClip, false, kWashVolume);
}

eng::Camera* CarWashSystem::camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }
