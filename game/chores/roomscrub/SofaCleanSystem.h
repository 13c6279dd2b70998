// SofaCleanSystem: the sofa vacuumed on its turntable. The sofa (one of several layouts)
// turns slowly so every side comes past; the vacuum's head hovers over the spot under the
// finger, its nozzle turned into the surface, and the fabric under the brush volume comes a
// step cleaner sixty times a second of contact (steps of 30 grey levels, white once past 170).
// Hairs lie on the cushions: each one the nozzle passes over is sucked up. Painting alone
// takes the progress to three quarters; the hairs give the last quarter. The sofa's mesh is
// taken a moment after the chore shows; until then nothing is painted.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/dragged/SurfaceTemplate.h"
#include "game/chores/paint/FingerPainter.h"
#include "game/chores/paint/StrokeSpeed.h"
#include "game/tutorial/HandHint.h"

class SofaCleanSystem : public ChoreAbstractClass, protected FingerPaintHooks {
public:
    static constexpr int kVacuumClip = 10;
    static constexpr float kVacuumVolume = 0.5f;
    static constexpr float kLoudAt = 3.0f;           // head speed (units a second) of the loop's full volume
    static constexpr float kMeshDelay = 0.2f;        // seconds after the chore shows that the mesh is taken
    static constexpr glm::vec3 kHover{0, 0.35f, 0};  // the head above the spot under the finger
    static constexpr float kTurnRate = 10.0f;        // a frame turns the head clamp(frame time × 10, 0, 1) of the way
    static constexpr float kBackSeconds = 0.5f;      // the head's way back to rest when the finger lifts
    static constexpr float kTurnBackSeconds = 0.3f;
    static constexpr float kHairShare = 0.25f;       // of the progress, given by the hairs
    static constexpr int kReachPoses = 8;            // turntable angles looked from to find what can be cleaned
    static constexpr const char* kHairPrefix = "Hai";
    static constexpr const char* kFloorTag = "sofafloor";
    static constexpr const char* kWallTag = "wall";
    // Steps of 30, white once past 170, sixty passes a second; above 99 % reads as all of it.
    static constexpr DirtRule kRule{.step = 30, .ceiling = 170, .cleanAbove = 0.9f, .fullAbove = 0.99f,
                                    .passesPerSecond = 60.0f};

    eng::Ref<eng::SceneObject> Cleaner;       // the vacuum head
    eng::Ref<eng::MeshRenderer> detector;     // the brush volume: its world box is what gets cleaned
    eng::Ref<eng::MeshRenderer> SofaMeshF;    // the painted sofa of the current copy
    std::vector<SurfaceTemplate> sofas;       // the layouts; each builds its sofa in the copy it is given
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> sofaP;         // the turntable the copy stands on
    eng::Ref<eng::SceneObject> camSpot;       // where the camera stands; unset: the record as it is
    float camFOV = 50.0f;
    HandHint hand;
    float rotSpeed = 50.0f;                   // degrees a second the turntable turns
    eng::MeshPtr sMesh;                       // the sofa's mesh instance, taken kMeshDelay after showing
    int vertCount = 0;                        // clean vertices that read as all the painting
    glm::vec3 defpos{0.0f, 1.0f, -1.8f};      // the head's rest, in its parent's space (its z is kept)
    glm::vec3 defRot{0.0f, 230.0f, -15.0f};   // the head's rest turn, in its parent's space
    glm::vec3 rotation{0.0f};                 // the turntable's turn, degrees a second
    int HairCountMax = 0;
    int HairCountDone = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize() override;
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void SetUpgradedItem() override;
    void EndGame() override;

    eng::SceneObject* copy() const { return copy_.Get(); }

    // Whether an object's name makes it a hair the chore counts: "hair" in any case, but not
    // in "chair".
    static bool IsHairName(std::string_view name);
    // The objects under `root` (itself included) the chore counts as hairs.
    static int CountHairs(const eng::SceneObject& root);
    // The progress shown for the painted share `paint` and the hairs picked up.
    static float SofaProgress(float paint, int hairsDone, int hairsMax);

protected:
    void WhileHeld() override;
    bool Paints(const eng::RaycastHit& hit) override;
    void OnProgress(float progress) override { SetProgress(SofaProgress(progress, HairCountDone, HairCountMax)); }
    void OnRelease() override;
    void MeasureReach(FingerReach& reach) override;

private:
    void TakeMesh();
    void DestroyCopy();
    void Loop(bool on, float volume = kVacuumVolume) const;

    FingerPainter painter_{kRule, {}};
    eng::Ref<eng::SceneObject> copy_;
    glm::vec3 detectorHome_{0.0f};
    float sinceShown_ = 0.0f;  // seconds since the chore showed, until the mesh is taken
    bool meshTaken_ = false;
    StrokeSpeed headSpeed_;
    float speed_ = 0.0f;  // of the head last frame, for the loop's volume
};
