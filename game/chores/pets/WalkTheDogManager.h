// WalkTheDogManager: the dog-walking chore. The dog walks along a garden path, changing its
// pace now and then; the player steers it by dragging the leash handle left or right, and
// progress grows with every physics step the dog spends on the path. Two garden tiles take
// turns: the one behind the dog jumps ahead each time the dog passes a tile's middle.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/chores/ChoreAbstractClass.h"

class Dogmovement;
class DogFollowCam;

class WalkTheDogManager : public ChoreAbstractClass {
public:
    static constexpr float kTileLength = 30.0f;
    static constexpr float kStepProgress = 0.0007f;  // per physics step on the path
    static constexpr float kCamFOV = 55.0f;
    static constexpr float kPathMiddle = 0.25f;  // of the path's x: the dog steers straight at -0.3 and 0.8

    eng::Ref<eng::SceneObject> Game;  // the set
    eng::Ref<eng::SceneObject> Garden1, Garden2;
    eng::Ref<Dogmovement> dog;
    eng::Ref<eng::Animator> dogAnimator;
    eng::Ref<eng::SceneObject> cam;  // where the camera starts; the main camera follows from there
    eng::Ref<eng::Collider> handBelt;
    eng::Ref<DogFollowCam> follow;
    bool garden1 = true;
    float zPos = kTileLength;
    float progress = 0.0f;
    bool isgameover = false;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float p) override { ForwardProgress(p); }
    void EndGame() override;
    // The camera stops following and the handle stops keeping up with it.
    void SetEndCam() override;
    // The flow puts the camera back at the record's place when the chore finishes: the record
    // keeps up with the following camera, so that place is beside the dog.
    void LateUpdate() override;

    void Reset();
    void AddProgress();
    void GardenPosition();
    // Walking waits while the chore is over, input is off, or the failure watch waits for the
    // first touch.
    bool Paused() const;
};
