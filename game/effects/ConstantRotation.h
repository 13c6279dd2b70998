// ConstantRotation: a spin that winds down. Each time it is shown it plays the time-travel
// whoosh and turns about rotationVector, `val` degrees a second per unit of the vector, with
// `val` falling from 5.5 until it is below 0; then it stands still until shown again.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class ConstantRotation : public eng::Component {
public:
    static constexpr float kStartVal = 5.5f;
    // `decrement` is taken off `val` once per frame at 60 frames a second: val falls by
    // decrement × 60 a second, at any frame rate.
    static constexpr float kFramesPerSecond = 60.0f;

    glm::vec3 rotationVector{0.0f};
    float val = 6.0f;
    float decrement = 0.05f;

    void OnEnable() override;
    void Update() override;
};
