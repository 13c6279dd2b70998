// AnimateRake: the short stroke a rake or a pool net makes for each leaf it takes. The tool
// turns out to its stroke angle and back twice; a call while a stroke runs is ignored, so
// taking leaves faster than a stroke lasts (1.2 s) does not start another. The turn is made of
// tweens that start when their step starts: the 0.5 s turn out is still running when the 0.3 s
// turn back begins, and the later tween wins.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AnimateRake : public eng::Component {
public:
    static constexpr float kOutSeconds = 0.5f;   // turn to the stroke angle
    static constexpr float kBackSeconds = 0.3f;  // turn back
    static constexpr float kStepSeconds = 0.3f;  // between the steps
    static constexpr float kStrokeSeconds = 4.0f * kStepSeconds;

    bool IsAnimating = false;
    bool IsRotateX = false, IsRotateY = false, IsRotateZ = false;
    float RotateX = 0.0f, RotateY = 0.0f, RotateZ = 0.0f;  // degrees added on each flagged axis
    glm::vec3 OriginalRot{0.0f};                            // local Euler angles when created

    void Awake() override;
    void OnDisable() override;

    void AnimateMe();

private:
    eng::Routine Stroke();
    void TurnTo(const glm::vec3& eulers, float seconds);
    glm::vec3 StrokeAngle() const;
};
