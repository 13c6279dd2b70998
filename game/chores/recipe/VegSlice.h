// VegSlice: a slice cut off the vegetable. It is flung once, sideways and spinning, and left
// where it lands: its body goes still 3 s later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class VegSlice : public eng::Component {
public:
    static constexpr float kStillAfter = 3.0f;
    static constexpr float kMaxSpin = 7.0f;  // radians per second

    eng::Ref<eng::Rigidbody> myBody;

    void Start() override;

private:
    eng::Routine BecomeStill();
};
