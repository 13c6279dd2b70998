// MixerAudio: SDL2_mixer playback, the finished-channel hand-over and the backend choice.
#include "engine/backend/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr size_t kChannels = VoiceTable::kCapacity;
constexpr size_t kFirstChannels = 16;  // grown by doubling when more sounds overlap
constexpr int kDeviceRate = AudioClip::kSampleRate;
constexpr Uint16 kDeviceFormat = MIX_DEFAULT_FORMAT;  // 16-bit, the format every device takes
constexpr Uint8 kDeviceChannels = 2;
constexpr int kDeviceFrames = 1024;  // about 23 ms a buffer: short enough for taps, long enough not to stutter

// Written by the mixer's audio thread (and by Mix_HaltChannel on ours), read by the game thread.
// The mixer's callback carries no user pointer, so this is process-wide, like the mixer.
std::array<std::atomic<uint32_t>, kChannels> g_channelEnds;
static_assert(std::atomic<uint32_t>::is_always_lock_free, "the audio thread must never wait on a lock");
bool g_open = false;

void SDLCALL OnChannelFinished(int channel) {
    if (channel >= 0 && static_cast<size_t>(channel) < kChannels)
        g_channelEnds[static_cast<size_t>(channel)].fetch_add(1, std::memory_order_release);
}

int Channel(VoiceId voice) { return static_cast<int>(VoiceTable::SlotOf(voice)); }

}  // namespace

struct MixerAudio::DeviceSound {
    std::vector<Uint8> pcm;  // the chunk plays straight from here
    Mix_Chunk* chunk = nullptr;

    DeviceSound() = default;
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;
    ~DeviceSound() {
        if (chunk) Mix_FreeChunk(chunk);  // leaves `pcm` alone: quick-loaded chunks do not own it
    }
};

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
    if (g_open) {
        error = "the mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No changes allowed: the device takes exactly this format and SDL converts to whatever the
    // hardware wants, so clips only ever need converting to one known format.
    if (Mix_OpenAudioDevice(kDeviceRate, kDeviceFormat, kDeviceChannels, kDeviceFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer marks a paused channel with the tick count, and a count of 0 reads as "not
    // paused": a pause in the first millisecond after audio starts would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    for (auto& ends : g_channelEnds) ends.store(0, std::memory_order_relaxed);
    Mix_ChannelFinished(OnChannelFinished);
    g_open = true;
    std::unique_ptr<MixerAudio> mixer(new MixerAudio);
    mixer->EnsureChannels(kFirstChannels);
    return mixer;
}

MixerAudio::MixerAudio() : globalVolume_(Audio::GetGlobalVolume()) {}

MixerAudio::~MixerAudio() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);  // nothing may still be reading a chunk when it is freed
    pitched_ = {};
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

std::unique_ptr<MixerAudio::DeviceSound> MixerAudio::Convert(const AudioClip& clip, float pitch) {
    // Resampling from a rate `pitch` times the clip's plays it that much faster and higher.
    const int sourceRate = static_cast<int>(std::lround(clip.sampleRate() * static_cast<double>(pitch)));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels()), sourceRate, kDeviceFormat,
                           kDeviceChannels, kDeviceRate);
    if (!stream) return nullptr;
    // Fed in small blocks, clamped on the way: synthesized clips may overshoot [-1, 1].
    const std::span<const float> samples = clip.samples();
    float block[1024];
    bool fed = true;
    for (size_t at = 0; at < samples.size() && fed; at += std::size(block)) {
        const size_t n = std::min(std::size(block), samples.size() - at);
        for (size_t i = 0; i < n; ++i) block[i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        fed = SDL_AudioStreamPut(stream, block, static_cast<int>(n * sizeof(float))) == 0;
    }
    auto sound = std::make_unique<DeviceSound>();
    if (fed && SDL_AudioStreamFlush(stream) == 0) {
        sound->pcm.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, sound->pcm.data(), static_cast<int>(sound->pcm.size()));
        sound->pcm.resize(static_cast<size_t>(std::max(0, got)));
    }
    SDL_FreeAudioStream(stream);
    if (sound->pcm.empty()) return nullptr;
    sound->chunk = Mix_QuickLoad_RAW(sound->pcm.data(), static_cast<Uint32>(sound->pcm.size()));
    return sound->chunk ? std::move(sound) : nullptr;
}

MixerAudio::DeviceSound* MixerAudio::CachedSound(const std::shared_ptr<const AudioClip>& clip) {
    const auto it = cache_.find(clip.get());
    if (it != cache_.end() && !it->second.clip.expired()) return it->second.sound.get();
    // A clip no one holds any more has no voice either (voices hold their clip), so its chunk
    // is idle and can go; this also clears an entry whose address a new clip now has.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
    std::unique_ptr<DeviceSound> sound = Convert(*clip, 1.0f);
    if (!sound) return nullptr;
    DeviceSound* raw = sound.get();
    cache_[clip.get()] = CachedClip{clip, std::move(sound)};
    return raw;
}

bool MixerAudio::EnsureChannels(size_t count) {
    if (count <= allocatedChannels_) return true;
    size_t want = std::max<size_t>(allocatedChannels_, 1);
    while (want < count) want *= 2;
    want = std::min(want, kChannels);
    allocatedChannels_ = static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(want)));
    return count <= allocatedChannels_;
}

void MixerAudio::SetChannelVolume(size_t channel, float volume) const {
    const float v = std::clamp(volume * globalVolume_, 0.0f, 1.0f);
    Mix_Volume(static_cast<int>(channel), static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void MixerAudio::TellPlayFailed(const std::string& clipName) {
    if (!toldPlayFailed_) Log("audio: the mixer could not play \"" + clipName + "\": " + Mix_GetError());
    toldPlayFailed_ = true;
}

VoiceId MixerAudio::Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params) {
    RefreshGlobalVolume();
    const VoiceId voice = voices_.Add(Voice{clip, params});
    if (voice == kNoVoice) return kNoVoice;
    const size_t channel = VoiceTable::SlotOf(voice);
    std::unique_ptr<DeviceSound> own;
    DeviceSound* sound = nullptr;
    if (EnsureChannels(channel + 1)) {
        if (params.pitch == 1.0f) {
            sound = CachedSound(clip);
        } else {
            own = Convert(*clip, params.pitch);
            sound = own.get();
        }
    }
    if (sound) SetChannelVolume(channel, params.volume);  // before it starts: no burst at an old volume
    if (!sound || Mix_PlayChannel(static_cast<int>(channel), sound->chunk, params.loop ? -1 : 0) < 0) {
        voices_.Remove(voice);
        TellPlayFailed(clip->name());
        return kNoVoice;
    }
    pitched_[channel] = std::move(own);
    if (worldPaused_) Mix_Pause(static_cast<int>(channel));
    return voice;
}

void MixerAudio::Release(VoiceId voice) {
    const int channel = Channel(voice);
    // Halting takes the mixer's lock, so once it returns the audio thread is done with the
    // chunk and has reported the channel finished, if it was going to.
    Mix_HaltChannel(channel);
    seenEnds_[static_cast<size_t>(channel)] = g_channelEnds[static_cast<size_t>(channel)].load(std::memory_order_acquire);
    pitched_[static_cast<size_t>(channel)].reset();
    voices_.Remove(voice);
}

void MixerAudio::Stop(VoiceId voice) {
    if (voices_.Find(voice)) Release(voice);
}

void MixerAudio::SetPaused(VoiceId voice, bool paused) {
    Voice* v = voices_.Find(voice);
    if (!v) return;
    v->paused = paused;
    if (worldPaused_) return;  // the world's resume decides
    if (paused)
        Mix_Pause(Channel(voice));
    else
        Mix_Resume(Channel(voice));
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
    Voice* v = voices_.Find(voice);
    if (!v) return;
    v->params.volume = volume;
    SetChannelVolume(VoiceTable::SlotOf(voice), volume);
}

double MixerAudio::Position(VoiceId voice) const {
    const Voice* v = voices_.Find(voice);
    return v ? v->Position() : 0.0;
}

int MixerAudio::DeviceVolume(VoiceId voice) const {
    return voices_.Find(voice) ? Mix_Volume(Channel(voice), -1) : -1;
}

void MixerAudio::BeginFrame(World&) {
    voices_.ForEach([this](VoiceId voice, Voice&) {
        const size_t channel = VoiceTable::SlotOf(voice);
        if (g_channelEnds[channel].load(std::memory_order_acquire) != seenEnds_[channel]) Release(voice);
    });
}

void MixerAudio::RefreshGlobalVolume() {
    const float global = Audio::GetGlobalVolume();
    if (global == globalVolume_) return;
    globalVolume_ = global;
    voices_.ForEach([this](VoiceId voice, Voice& v) { SetChannelVolume(VoiceTable::SlotOf(voice), v.params.volume); });
}

void MixerAudio::Render(World& world) {
    RefreshGlobalVolume();
    if (!worldPaused_) voices_.Advance(world.time.unscaledDeltaTime);
}

void MixerAudio::OnPause(World&, bool paused) {
    worldPaused_ = paused;
    voices_.ForEach([paused](VoiceId voice, Voice& v) {
        if (paused)
            Mix_Pause(Channel(voice));
        else if (!v.paused)
            Mix_Resume(Channel(voice));
    });
}

std::unique_ptr<AudioBackend> MakeAudioBackend() {
    std::string why;
    if (std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(why)) return mixer;
    Log("audio: no sound device (" + why + "); the game runs silent");
    return std::make_unique<NullAudio>();
}

}  // namespace eng
