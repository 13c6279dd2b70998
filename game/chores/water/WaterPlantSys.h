// WaterPlantSys: watering a potted plant. The plant slides to and fro under the watering can;
// holding a finger down tips the can and pours, sliding it sideways steers the can. Water that
// falls while the plant stands in the can's perfect zone makes it grow (its growth clip is
// scrubbed by the progress); water poured beside it fills the wrong-zone gauge instead.
// Progress is the plant's growth.
//
// The can follows the finger by its travel on screen, the same at any frame rate; growth and
// the gauge go by physics steps.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/tutorial/HandHint.h"

class PlantMovement;

class WaterPlantSys : public ChoreAbstractClass {
public:
    static constexpr const char* kProgressParameter = "progress";
    static constexpr const char* kGrowState = "Grow";  // the growth clip, posed by progress
    static constexpr glm::vec3 kJugStart{-0.0312f, 0.21f, -0.07f};
    static constexpr glm::vec3 kJugResting{30.0f, 30.0f, 6.0f};
    static constexpr glm::vec3 kJugPouring{60.0f, 30.0f, 6.0f};
    static constexpr float kJugMinX = -0.117f, kJugMaxX = 0.077f;
    static constexpr float kPerfectAhead = 0.037f;  // the zone's x beside the can's
    // Can travel per pixel of finger travel, times the screen's aspect: the factor was made
    // for one frame of 1/60 s, which a frame's own length no longer scales.
    static constexpr float kSteer = -0.03f / 60.0f;
    static constexpr float kNoPrevX = -99999.0f;
    static constexpr int kLoopClip = 12;
    static constexpr float kLoopVolume = 0.5f;
    static constexpr float kWrongZoneSeconds = 10.0f;  // of pouring beside the plant fill the gauge
    static constexpr int kHapticEvery = 30;            // growth steps
    static constexpr float kSparkleScale = 0.03f;
    static constexpr int kPlantStages = 5;             // "plantprogress" counts up to this
    static constexpr float kStageShare = 0.8f;

    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> waterJug;
    std::vector<eng::Ref<PlantMovement>> Plants;
    std::vector<eng::Ref<eng::SceneObject>> PlantsObjs;
    float plantProgress = 0.0f;
    float nextProgress = 1.0f;
    int counter = 0;
    float addvalue = 0.001f;  // growth per physics step
    float prog = 0.0f;
    bool IsWatering = false;
    bool IsGameOver = false;
    std::vector<eng::Ref<eng::Animator>> plantAnims;
    eng::Ref<eng::ParticleSystem> waterPS;
    eng::Ref<eng::SceneObject> tr_Perfect;
    eng::Ref<eng::Animator> plantAnim;
    eng::Ref<PlantMovement> plant;
    int mul = 1;
    int cnt = 0;
    float aspect = 1.0f;
    float PrevX = kNoPrevX;

    // Where the poured water meets what passes under the can: shown while pouring, it finds
    // a key hidden in the pot.
    eng::Ref<eng::SceneObject> waterReach;
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore
    float camFOV = 40.0f;
    HandHint hand;  // on the can, sliding sideways, on a first play

    void OnEnable() override;
    void OnDisable() override;
    void Initialize() override {}
    void StartGame() override;
    void SetUpgradedItem() override { ShowUpgradedOrDefaultItem("WaterPlantSys"); }
    void SetProgress(float p) override { ForwardProgress(p); }
    void SetEndCam() override;
    void EndGame() override;
    void CleanAll() override { PoseGrowth(1.0f); }
    void Update() override;
    void FixedUpdate() override;

private:
    void PoseGrowth(float growth);
    void StartWater();
    void StopWater();
};
