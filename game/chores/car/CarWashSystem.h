// CarWashSystem: the car on its turntable. The sponge follows the finger over the car,
// foaming while held; every vertex under its brush volume is washed a step cleaner, and the
// car's material blends from its dirty look to its clean one by the washed vertex colours.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/chores/car/CarTurntable.h"
#include "game/chores/paint/FingerPaintChore.h"

class CarWashSystem : public FingerPaintChore {
public:
    static constexpr int kWashClip = 6;
    static constexpr float kWashVolume = 0.5f;
    static constexpr float kRayLift = 0.025f;    // of the screen height: the finger hides less of the sponge
    static constexpr float kToolLift = 0.1f;     // the sponge rides this far off the paint
    static constexpr float kEndTurnSeconds = 0.5f;
    static constexpr int kReachPoses = 8;        // turntable angles looked from to find what can be washed

    // myCam (unset: the main camera) has its field of view animated.
    eng::Ref<eng::MeshRenderer> car;       // the painted body
    eng::Ref<eng::SceneObject> brush;
    eng::Ref<eng::ParticleSystem> myFoam;
    eng::Ref<CarTurntable> myCarRotationScript;
    std::vector<std::shared_ptr<const eng::Texture>> dirty;  // paired by index with `clean`
    std::vector<std::shared_ptr<const eng::Texture>> clean;
    float DefaultCamFOV = 55.0f;
    float FinalCamFOV = 65.0f;
    eng::MeshPtr carMesh;

    CarWashSystem()
        : FingerPaintChore({.rule = DirtRules::Car,
                            .toolLift = kToolLift,
                            .turn = ToolTurn::UpAlongNormal,
                           
                            .loopClip = kWashClip,
                            .loopVolume = kWashVolume}) {}

    void StartGame() override;
    void SetEndCam() override;
    void CleanAll() override;

    eng::MeshRenderer* model() const override { return car.Get(); }
    eng::SceneObject* tool() const override { return brush.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return carMesh; }
    // The ray starts a little above the finger; the foam runs while the finger is down.
    glm::vec2 AimOffset(const eng::Camera& cam) const override { return {0.0f, kRayLift * cam.screenSize().y}; }
    void WhileHeld() override;
    void OnRelease() override;
    // The turntable shows every side in turn: what any of its angles shows can be washed.
    void MeasureReach(FingerReach& reach) override;

private:
    void PickLook();
};
