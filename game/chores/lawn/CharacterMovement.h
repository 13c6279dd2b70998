// CharacterMovement: drives the mower on its character controller. Each frame it reads the
// joystick while a finger is on it and the arrow keys (or WASD) while one is pressed, moves
// `speed` units a second along the world's axes (up the screen is forward), keeps the mower
// at its height over the lawn, and turns it towards a diagonal joystick push, smoothed over
// about `turnSmoothTime`. Nothing moves while the chore's input is off (a keys or fail screen).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

class ChoreAbstractClass;
class MobileInputController;

class CharacterMovement : public eng::Component {
public:
    float speed = 5.0f;  // units a second at full push
    float rotAngle = 0.0f;  // degrees: where the joystick last pointed
    float turnSmoothTime = 0.2f;
    glm::vec3 forward{0.0f, 0.0f, 1.0f};  // lowerBody's forward axis, this frame
    float turnnSmoothVelocity = 0.0f;  // degrees a second
    eng::Ref<eng::CharacterController> controller;
    float inputHorizontal = 0.0f;
    float inputVertical = 0.0f;
    eng::Ref<eng::SceneObject> upperBody;  // the handle and engine
    eng::Ref<eng::SceneObject> lowerBody;  // the deck and wheels
    eng::Ref<MobileInputController> m_inpul_left;  // the joystick
    bool PC = true;  // the keyboard may drive too
    eng::Ref<ChoreAbstractClass> myChore;  // whose input switch holds the mower still

    void Awake() override;
    void Update() override;

    // Critically damped approach of `current` to `target`: advances `velocity` and returns
    // the new value after `dt` seconds. Exact for a target that holds still, so the same
    // turn takes the same time in any number of frames.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    // The shortest turn from `from` to `to`, in (-180, 180] degrees.
    static float DeltaAngle(float from, float to);
};
