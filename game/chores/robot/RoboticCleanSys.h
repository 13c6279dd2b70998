// RoboticCleanSys: the robot vacuum. Litter lies over a floor of a main area and two side
// areas; the finger drives the robot — the farther it is dragged from where it touched down,
// the faster the robot goes that way — and each piece the robot reaches is sucked in. Eighty
// pieces finish the chore. The camera follows the robot sideways in fixed steps.
//
// The progress of a pickup is reported when the piece is in, so the last one finishes the
// chore even after the finger has lifted. The camera's glide is per second, the same at any
// frame rate.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/tutorial/HandHint.h"

class RoboticCleanSys : public ChoreAbstractClass {
public:
    using TrashTemplate = void (*)(eng::SceneObject& piece);

    static constexpr int kMainPieces = 60, kSidePieces = 10;
    static constexpr int kTotalPieces = kMainPieces + 2 * kSidePieces;
    static constexpr float kPieceY = 0.1f;
    static constexpr float kMaxDrag = 0.35f;    // of the screen, either way
    static constexpr float kDriveSpeed = 7.0f;  // the set's units a second per screen of drag
    static constexpr float kCamHeight = 4.09f;
    static constexpr float kCamGlide = 1.5f;    // per second
    static constexpr float kSuckReach = 0.5f;
    static constexpr float kSuckMoveSeconds = 0.2f, kSuckShrinkSeconds = 0.3f;
    static constexpr float kSparkleScale = 0.3f;
    static constexpr int kLoopClip = 10;
    static constexpr float kLoopVolume = 0.5f;

    std::vector<TrashTemplate> TrashTemplates;
    eng::Ref<eng::SceneObject> Cleaner;
    eng::Ref<eng::SceneObject> camTrans;  // the camera's object; unset: taken from the main camera

    eng::Ref<eng::SceneObject> levelP;
    eng::Ref<eng::MeshRenderer> spawnArea, s1, s2;
    eng::Ref<eng::MeshRenderer> limit;
    eng::Ref<eng::SceneObject> view;
    int cleaned = 0;
    std::vector<eng::Ref<eng::SceneObject>> trashObjs;
    glm::vec3 targetCamPos{0.0f};  // in the set's space
    eng::Ref<eng::Camera> myCam;  // unset: the main camera
    bool cleanUp = false;
    bool drag = false;
    glm::vec3 prevPos{0.0f};

    eng::Ref<eng::SceneObject> camSpot;  // the camera's first place and its turn
    float camFOV = 60.0f;
    HandHint hand;  // on the robot, on a first play

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float p) override { ForwardProgress(p); }
    void SetEndCam() override;  // the motor stops, finger down or not
    void EndGame() override;
    void CleanAll() override;  // the floor clean at once: what is left is gone
    void Update() override;

    void SpawnTrash();
    void SetLimit();
    void CalculateDistance();

private:
    void SpawnIn(const eng::MeshRenderer& area, int count);
    void Taken();
};
