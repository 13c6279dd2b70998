// CarTurntable: turns the car slowly about the vertical while enabled, so every side comes
// past the sponge. It sits on the car's root object.
#pragma once

#include "engine/core/Component.h"

class CarTurntable : public eng::Component {
public:
    float degreesPerSecond = 15.0f;

    void Update() override;
};
