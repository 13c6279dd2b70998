// AudioSource: playing, pausing and stopping a source's sounds through the backend.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// Turns a component's settings into calls on backend voices: one handle for the main clip and a
// list of handles for the one-shots. Play and PlayOneShot pass through CanPlay first, and the
// other calls do nothing audible without a backend. The paused flag is shared by the main clip and
// the one-shots, so the methods keep it in step with the state of the voices.
AudioBackend* AudioSource::Backend() const {
    // Only a found backend is remembered; while there is none, each call looks again.
    if (!backend_) backend_ = world().GetSystem<AudioBackend>();
    return backend_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.25f, 4.0f); }

// A volume of 0.8 with a scale of 1.5 would be 1.2 and is capped at 1.
float AudioSource::OutputVolume(float scale) const { return mute_ ? 0.0f : std::min(1.0f, volume_ * scale); }

void AudioSource::ApplyVolume() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    backend->SetVolume(voice_, OutputVolume(1.0f));
    // Each shot keeps its own scale, so its level can be worked out afresh: volume 0.5 and scale
    // 0.5 give 0.25.
    for (const OneShot& shot : oneShots_) backend->SetVolume(shot.voice, OutputVolume(shot.volumeScale));
}

bool AudioSource::CanPlay(const std::shared_ptr<const AudioClip>& clip, const char* what) {
    if (!isActiveAndEnabled()) {
        Log(std::string("audio: ") + what + " on the inactive source \"" + name() + "\" is ignored");
        return false;
    }
    // Asking for the frame count runs the recipe of a deferred clip, here on the calling thread.
    if (!clip || clip->frames() == 0) {
        Log(std::string("audio: ") + what + " on \"" + name() + "\" has no clip to play");
        return false;
    }
    // This also fills backend_, which is why Play and PlayOneShot may use it directly once this
    // returns true.
    return Backend() != nullptr;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play")) return;
    // Clears the paused flag before the new voice starts; left set, isPlaying would report false
    // while the clip sounds.
    UnPause();
    backend_->Stop(voice_);
    voice_ = backend_->Play(clip_, PlayParams{OutputVolume(1.0f), pitch_, loop_});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    // Forget the ones that have ended, so the list only ever holds what overlaps.
    std::erase_if(oneShots_, [this](const OneShot& shot) { return !backend_->IsPlaying(shot.voice); });
    const float scale = std::max(0.0f, volumeScale);
    const VoiceId voice = backend_->Play(clip, PlayParams{OutputVolume(scale), pitch_, false});
    if (voice == kNoVoice) return;
    // The voice was started running, so it has to be paused by hand to match the rest of the
    // source.
    if (paused_) backend_->SetPaused(voice, true);
    oneShots_.push_back(OneShot{voice, scale});
}

void AudioSource::Stop() {
    // Otherwise a one-shot played after Stop would start out paused.
    paused_ = false;
    AudioBackend* backend = Backend();
    if (!backend) return;
    backend->Stop(voice_);
    voice_ = kNoVoice;
    for (const OneShot& shot : oneShots_) backend->Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioBackend* backend = Backend();
    // A second Pause is a no-op, and without a backend the flag stays clear.
    if (paused_ || !backend) return;
    paused_ = true;
    backend->SetPaused(voice_, true);
    for (const OneShot& shot : oneShots_) backend->SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioBackend* backend = Backend();
    if (!paused_ || !backend) return;
    paused_ = false;
    backend->SetPaused(voice_, false);
    for (const OneShot& shot : oneShots_) backend->SetPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = Backend();
    return backend && !paused_ && backend->IsPlaying(voice_);
}

float AudioSource::time() const {
    const AudioBackend* backend = Backend();
    return backend ? static_cast<float>(backend->Position(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
