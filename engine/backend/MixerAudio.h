// MixerAudio: the audio backend that plays through SDL2_mixer. Every sound gets a mixer channel
// of its own (channel n for voice slot n); clips are converted once to the device format and
// kept while anyone holds them. The mixer reports a finished channel on its audio thread; the
// report crosses to the game thread through an atomic counter per channel and is read at the
// start of each frame, so sources learn of it on the game thread.
// MakeAudioBackend picks this backend, or NullAudio when no audio device opens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace eng {

class MixerAudio final : public AudioBackend {
public:
    // Opens the default audio device; null, with the reason in `error`, when there is none.
    // Only one can be open at a time, as the mixer itself is one per process.
    static std::unique_ptr<MixerAudio> Open(std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.Find(voice) != nullptr; }
    double Position(VoiceId voice) const override;

    void BeginFrame(World& world) override;
    void Render(World& world) override;
    void OnPause(World& world, bool paused) override;

    // The volume the voice's channel plays at, 0..128 as the mixer counts it; -1 for no voice.
    int DeviceVolume(VoiceId voice) const;

private:
    struct DeviceSound;  // a clip converted to the device format, wrapped as a mixer chunk
    struct CachedClip {
        std::weak_ptr<const AudioClip> clip;
        std::unique_ptr<DeviceSound> sound;
    };

    MixerAudio();
    static std::unique_ptr<DeviceSound> Convert(const AudioClip& clip, float pitch);
    DeviceSound* CachedSound(const std::shared_ptr<const AudioClip>& clip);
    bool EnsureChannels(size_t count);
    void SetChannelVolume(size_t channel, float volume) const;
    // Picks up a change of the global volume for every sound playing.
    void RefreshGlobalVolume();
    // Halts the voice's channel and frees what it held.
    void Release(VoiceId voice);
    void TellPlayFailed(const std::string& clipName);

    VoiceTable voices_;
    size_t allocatedChannels_ = 0;
    std::unordered_map<const AudioClip*, CachedClip> cache_;
    // By channel: a copy converted for a pitch other than 1, freed when its sound ends.
    std::array<std::unique_ptr<DeviceSound>, VoiceTable::kCapacity> pitched_;
    // By channel: how many finished reports the game thread has taken in.
    std::array<uint32_t, VoiceTable::kCapacity> seenEnds_{};
    float globalVolume_ = 1.0f;
    bool worldPaused_ = false;
    bool toldPlayFailed_ = false;
};

// The mixer when an audio device opens; otherwise the null backend, and one log line saying so.
std::unique_ptr<AudioBackend> MakeAudioBackend();

}  // namespace eng
