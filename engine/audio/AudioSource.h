// AudioSource: a component that plays clips through the world's audio backend. It plays one
// main clip (Play, Stop, Pause, loop) and any number of fire-and-forget one-shots on top.
// Volume and mute apply at once to everything it plays; clip, loop and pitch are read at the
// next Play. Disabling or destroying the source silences all of it. In a world without an
// audio backend a source stays silent and never reports itself playing.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // 0..1.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }
    // 0.25..4: past two octaves either way a clip stops sounding like itself.
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }
    // Plays the clip each time the source becomes enabled; set it before the source wakes
    // (in a template or scene builder).
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool playOnAwake() const { return playOnAwake_; }

    // (Re)starts the clip from its beginning; a paused source carries on with its one-shots.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Freezes the clip and every one-shot where they are; UnPause carries on from there.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at volume × volumeScale (at most 1). On a
    // paused source it waits, paused, for UnPause.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

    // The main clip is sounding: false once stopped, paused or played to its end.
    bool isPlaying() const;
    // Seconds into the main clip (wrapping around for a loop).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    AudioBackend* Backend() const;
    float OutputVolume(float scale) const;
    void ApplyVolume();
    bool CanPlay(const std::shared_ptr<const AudioClip>& clip, const char* what);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
    mutable AudioBackend* backend_ = nullptr;  // found on first use; systems live as long as their world
};

}  // namespace eng
