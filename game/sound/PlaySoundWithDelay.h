// PlaySoundWithDelay: plays one effect, with a medium haptic tick, a set time after its
// object is shown; again on every showing. Hiding the object first calls it off.
#pragma once

#include "engine/core/Component.h"
#include "game/sound/SFXSounds.h"

class PlaySoundWithDelay : public eng::Component {
public:
    float Delay = 0.0f;  // seconds
    SFXSounds sound = SFXSounds::button;

    void OnEnable() override;
};
