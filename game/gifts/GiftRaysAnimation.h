// GiftRaysAnimation: the light behind a gift breathes while it is shown: up to 1.2 times its
// size over a second, back over the next, again and again, starting afresh each showing.
#pragma once

#include "engine/core/Component.h"

class GiftRaysAnimation : public eng::Component {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kHalfSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Pulse();
};
