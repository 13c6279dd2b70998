// Time: the frame clock of one world. Scaled time stops when timeScale is 0; unscaled
// time always runs. Inside FixedUpdate, deltaTime reads as the fixed step.
#pragma once

#include <cstdint>

namespace eng {

struct Time {
    float deltaTime = 0.0f;          // scaled seconds of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;    // 50 Hz
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame (a hitch, a debugger stop) counts as this
    int maxFixedStepsPerFrame = 8;         // catch-up cap; the rest of a long frame is dropped
    double time = 0.0;               // scaled seconds since the world started
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    int64_t frameCount = 0;          // frames begun so far
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace eng
