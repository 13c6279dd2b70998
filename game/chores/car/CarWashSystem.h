// CarWashSystem: the car on its turntable. The sponge follows the finger over the car,
// foaming while held; every vertex under its brush volume is washed a step cleaner, and the
// car's material blends from its dirty look to its clean one by the washed vertex colours.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/car/CarTurntable.h"
#include "game/chores/paint/VertexPainter.h"

class CarWashSystem : public ChoreAbstractClass {
public:
    static constexpr int kWashClip = 6;
    static constexpr float kWashVolume = 0.5f;
    static constexpr float kRayLift = 0.025f;    // of the screen height: the finger hides less of the sponge
    static constexpr float kToolLift = 0.1f;     // the sponge rides this far off the paint
    static constexpr float kEndTurnSeconds = 0.5f;

    eng::Ref<eng::Camera> myCam;           // unset: the main camera; its field of view is animated
    eng::Ref<eng::MeshRenderer> car;       // the painted body
    eng::Ref<eng::MeshRenderer> detect;    // the brush volume: its world box is what gets washed
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> brush;
    eng::Ref<eng::SceneObject> camSpot;    // where the camera stands for this chore
    eng::Ref<eng::ParticleSystem> myFoam;
    eng::Ref<CarTurntable> myCarRotationScript;
    std::vector<std::shared_ptr<const eng::Texture>> dirty;  // paired by index with `clean`
    std::vector<std::shared_ptr<const eng::Texture>> clean;
    glm::vec3 defPos{0.0f};  // taken from detect when the game starts
    float Smooth = 12.0f;
    float DefaultCamFOV = 55.0f;
    float FinalCamFOV = 65.0f;
    eng::MeshPtr carMesh;

    void Update() override;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;
    void SetEndCam() override;
    void CleanAll() override;

    void PaintVerts();
    void CheckProgress();
    int vertCount() { return painter_ ? painter_->vertCount() : 0; }

private:
    void StopWashing();
    void PickLook();
    eng::Camera* camera() const;

    std::optional<VertexPainter> painter_;
};
