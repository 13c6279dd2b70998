// Dogmovement: the walking dog. It waits for the first touch, then walks along its own
// forward axis, turning towards a target yaw that the leash handle's side winds up (60° a
// second, back to straight past 50° or near the path's edges), and changes its pace every 5 s
// with a bark. Its trigger contacts drive the chore: on the "Path" it earns progress, off
// it the wrong-zone gauge fills (5 s off the path loses), and each "Next" marker moves the
// garden tile behind it ahead.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class WalkTheDogManager;

class Dogmovement : public eng::Component {
public:
    static constexpr float kPaceSeconds = 5.0f;
    static constexpr float kMinSpeed = 1.5f, kMaxSpeed = 3.0f;
    // The target yaw winds 1° a frame at 60 frames a second.
    static constexpr float kWindPerSecond = 60.0f;
    static constexpr float kWindLimit = 50.0f;
    static constexpr float kRightEdge = 0.8f, kLeftEdge = -0.3f;  // of the dog's x: steer straight
    static constexpr float kOffPathSeconds = 5.0f;

    eng::Ref<eng::SceneObject> myTrans;  // the dog
    eng::Ref<WalkTheDogManager> WalkTheDog;
    eng::Ref<eng::Animator> animator;
    float yAngle = 0.0f;
    eng::Ref<eng::SceneObject> belt;  // the leash handle
    bool isFinish = false;
    bool IsWalkingStarted = false;
    float speed = kMinSpeed;
    bool IsOnPath = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // The yaw the dog heads for next, from where the handle and the dog are.
    static float Wind(float yAngle, float handleX, float dogX, float seconds);

private:
    eng::Routine ChangePace();
    int64_t progressStep_ = -1;  // the physics step that last earned progress
};
