// HandTutorial: a hand picture that shows where to touch or drag. It either slides to and fro
// along one local axis between MinusLimit and MaxLimit, or pulses its scale; a hand whose
// motion comes from its own animation (IsHandLoopAnimation) is only shown and hidden here.
// A hand tied to the task teaches once per chore kind: the first touch while it shows stores
// "IsTutorialComplete_" + the kind's name and hides it, and a later play of that kind shows
// none. A hand independent of the task ignores touches and keeps moving.
//
// On a UI element the x and y axes are its anchored position (canvas units); otherwise, and
// for z, they are the local position of its transform.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/CHORES_TASK.h"

class HandTutorial : public eng::Component {
public:
    static constexpr float kMoveSeconds = 1.0f;    // one stroke, and the wait that holds it
    static constexpr float kPulseScale = 0.9f;     // of OriginalScale at the bottom of a pulse
    static constexpr float kPulseSeconds = 0.5f;   // to shrink, and again to grow back
    static constexpr float kPulseHold = 2.0f;      // waited after the shrink starts
    static constexpr float kPulseRest = 0.5f;      // waited after the growth starts

    bool IsHandLoopAnimation = false;
    float MinusLimit = 0.0f;
    float MaxLimit = 0.0f;
    bool IsPositionOnY = false;
    bool IsPositionOnZ = false;
    bool IsStopMovement = false;
    bool IsScaleOne = false;
    glm::vec3 OriginalScale{1.0f};
    bool IsIndependantofTask = false;
    // The kind being played, handed down by whoever shows the hand.
    CHORES_TASK currTask = CHORES_TASK::NONE;

    // The stored flag of the kind being played.
    bool IsTutorialComplete() const;
    void IsTutorialComplete(bool done) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsAnimating() const;

private:
    eng::Routine Animate();
    void Stroke(float to, float seconds);  // 0 s: at once
    void Press(glm::vec3 scale);
    float Coordinate() const;
    void SetCoordinate(float value);

    eng::RoutineHandle anim_;
};
