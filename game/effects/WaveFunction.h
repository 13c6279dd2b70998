// WaveFunction: a floating bob about the local position it starts at: x swings on a cosine
// and y on a sine, `offset` / 2 either way at `speed` radians a second; with randomInStart the
// wave starts at a random phase so that copies do not bob in step.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class WaveFunction : public eng::Component {
public:
    glm::vec2 speed{1.0f, 1.0f};
    glm::vec2 offset{1.0f, 1.0f};
    bool randomInStart = false;
    glm::vec3 InitPosition{0.0f};
    float delta = 0.0f;

    void Start() override;
    void Update() override;
};
