// ChangeElfParticlesColors: the elf's sparkle picture takes a new random opaque colour when
// it starts and then every second.
#pragma once

#include "engine/core/Component.h"

class ChangeElfParticlesColors : public eng::Component {
public:
    static constexpr float kIntervalSeconds = 1.0f;

    float timer = 0.0f;

    void Start() override;
    void Update() override;

private:
    void NewColor();
};
