// RotateMe: spins its object about its own axes, so every side of a sprayed object comes
// past the gun in turn.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class RotateMe : public eng::Component {
public:
    float SpeedX = 0.0f;  // degrees per second about the local x axis
    float SpeedY = 0.0f;
    float SpeedZ = 0.0f;

    glm::vec3 speed() const { return {SpeedX, SpeedY, SpeedZ}; }
    void Update() override;
};
