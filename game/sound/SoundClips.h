// SoundClips: the clips the SoundManager plays, filled once at start-up by whoever makes them
// (the content layer synthesizes them), so that game code never depends on where they come
// from. A SoundManager takes its lists from here when it wakes; a missing clip stays silent.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/sound/SFXSounds.h"

struct SoundClips {
    using Clip = std::shared_ptr<const eng::AudioClip>;

    std::array<Clip, kLoopSlotCount> loops;  // by loop slot
    std::array<Clip, kSFXCount> effects;     // by SFXSounds value

    static void Install(SoundClips clips);
    static const SoundClips& Installed();
};
