// PumpMe: a button that breathes to draw the eye: two seconds after it is shown it swells by
// ScaleMultiplier and settles back, once a second, for as long as it is shown.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class PumpMe : public eng::Component {
public:
    static constexpr float kHalfPulse = 0.5f;  // seconds to swell, and again to settle

    glm::vec3 OriginalScale{1.0f};
    float ScaleMultiplier = 1.1f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Pump();
    eng::RoutineHandle pump_;
};
