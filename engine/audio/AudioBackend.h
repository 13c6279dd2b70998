// AudioBackend: what plays sounds for the sources of a world. A backend is a WorldSystem, so a
// source reaches it with world().GetSystem<AudioBackend>(). Each sound it plays is a voice,
// named by a handle that goes stale when the sound ends, so a source can ask about a sound long
// after it finished. Everything here is called on the game thread, and backends report the end
// of a sound there too: at the latest by the start of the next frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace eng {

using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct PlayParams {
    float volume = 1.0f;  // 0..1, before the global volume (a muted source sends 0)
    float pitch = 1.0f;   // playback speed: 2 plays an octave up in half the time
    bool loop = false;
};

class AudioBackend : public WorldSystem {
public:
    // Starts `clip` at once; kNoVoice when it cannot play (too many sounds at once).
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True from Play until Stop, or until a clip that does not loop has played to its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip (wrapping around for a loop); 0 once the voice is gone.
    virtual double Position(VoiceId voice) const = 0;
};

}  // namespace eng
