// BulbMotionScript: turning a bulb in its socket for one stage of the bulb change. A swipe the
// stage's way turns the bulb about its own x axis and moves it along that axis: anticlockwise
// (finger moving left) it comes out, clockwise (finger moving right) it goes in; the other
// way does nothing. The step follows the finger's travel: a quick swipe turns it further
// each frame, a slow one needs more strokes. A finger idle for five seconds asks for a hint.
#pragma once

#include <functional>

#include "engine/core/Component.h"

class BulbMotionScript : public eng::Component {
public:
    static constexpr float kNoX = -99999.0f;
    static constexpr float kOutAt = 0.03f;         // unscrewed once local x reaches this
    static constexpr float kDegreesPerStep = 4.0f;
    static constexpr float kStepsPerUnit = -20000.0f;  // local x moves by step ÷ this
    // The step is the finger's travel in ten-thousandths of the screen width times a frame
    // of 1/60 s, so the bulb turns by the distance swiped, whatever the frame rate.
    static constexpr float kStepFrame = 1.0f / 60.0f;
    static constexpr float kOutSlideSeconds = 3.0f;
    static constexpr float kHintAfter = 5.0f;
    static constexpr int kTwistClip = 21;
    static constexpr float kTwistVolume = 0.5f;
    static constexpr float kLoudAt = 1.5f;  // screen widths a second of the twist loop's full volume

    std::function<void()> FinishAction;
    std::function<void()> HandAnimAction;
    bool IsGameStarted = false;
    bool IsAntiClockWise = false;
    float StartXPos = kNoX;
    bool IsFinished = false;
    float stillTimer = 0.0f;
    bool IsTouching = false;

    void StartBulbMotion(bool isAnticlockWise, std::function<void()> Callback, std::function<void()> HandAnimationCall);
    void Update() override;

    // The step of a frame in which the finger moved `dx` pixels on a screen `width` wide.
    static float Step(float dx, float width) { return kStepFrame * (dx / width * 10000.0f); }

private:
    void Turn(float step);
    void Finish();
    void Twist(bool on, float widthsPerSecond) const;
};
