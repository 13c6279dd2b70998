// ContinueRotation: a steady spin of `speed` degrees a second about each axis; with
// randomInStart it first jumps to a random point of its turn, so that copies side by side do
// not spin in step.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class ContinueRotation : public eng::Component {
public:
    glm::vec3 speed{1.0f, 1.0f, 1.0f};
    bool randomInStart = false;

    void Start() override;
    void Update() override;
};
