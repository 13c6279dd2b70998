// rotate: turns a shoe slowly on display, rotSpeed degrees a second about its own up axis
// (about its forward axis with IsRotateOnZ).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class rotate : public eng::Component {
public:
    float rotSpeed = 20.0f;
    glm::vec3 rotation{0.0f};  // the Euler angles it has turned to
    bool IsRotateOnZ = false;

    void Update() override;
};
