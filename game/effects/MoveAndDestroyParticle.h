// MoveAndDestroyParticle: a floating reward label ("+50"): it rises 250 units in 0.75 s while
// its pictures fade out in 0.5 s and its texts in 1.5 s, and is gone after 0.77 s.
#pragma once

#include "engine/core/Component.h"

class MoveAndDestroyParticle : public eng::Component {
public:
    static constexpr float kRise = 250.0f;
    static constexpr float kRiseSeconds = 0.75f;
    static constexpr float kImageFadeSeconds = 0.5f;
    static constexpr float kTextFadeSeconds = 1.5f;
    static constexpr float kLifeSeconds = 0.77f;

    void Start() override;

private:
    eng::Routine DestroyLater();
};
