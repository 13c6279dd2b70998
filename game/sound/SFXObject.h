// SFXObject: the component of one one-shot effect's object. It plays the effect on the
// object's audio source and destroys the object when the effect is over.
#pragma once

#include "engine/core/Component.h"
#include "game/sound/SFXSounds.h"

class SFXObject : public eng::Component {
public:
    // `duration` > 0 keeps the object that long; otherwise it lasts exactly the clip.
    void Play(SFXSounds clipType, float duration, bool IsLoop);
    // Keeps the object a second past the clip's end.
    void Play(int clipNumber);

private:
    // Starts the clip and returns its length in seconds (0 when there is none).
    float Start(int clipNumber, bool loop);
    void DestroyAfter(float seconds);
};
