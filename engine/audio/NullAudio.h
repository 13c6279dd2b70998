// NullAudio: a backend that plays nothing but keeps a record of what it was asked to play, and
// runs each sound's clock on frame time so sources know when a sound has ended. Headless runs
// and tests use it, and the game falls back to it when no audio device opens.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceTable.h"

namespace eng {

class NullAudio final : public AudioBackend {
public:
    // One Play call: what it asked for and what has become of it so far.
    struct Record {
        enum class End { StillPlaying, Finished, Stopped };

        VoiceId voice = kNoVoice;
        std::shared_ptr<const AudioClip> clip;
        PlayParams params;          // params.volume follows SetVolume
        float outputVolume = 0.0f;  // the volume times the global volume: what a speaker would get
        bool paused = false;
        End end = End::StillPlaying;
    };

    // Every sound still playing and the most recent ended ones, oldest first. Ended records
    // beyond kKeptEnded are dropped, so a long headless run stays small.
    static constexpr size_t kKeptEnded = 256;
    const std::vector<Record>& records() const { return records_; }
    // Null for a voice whose record was dropped; good until the next Play.
    const Record* Find(VoiceId voice) const;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.Find(voice) != nullptr; }
    double Position(VoiceId voice) const override;

    void Render(World& world) override;
    void OnPause(World& world, bool paused) override;

private:
    Record* FindRecord(VoiceId voice);
    // Picks up a change of the global volume for every sound playing.
    void RefreshGlobalVolume();
    void End(VoiceId voice, Record::End how);

    VoiceTable voices_;
    std::vector<Record> records_;
    size_t endedCount_ = 0;
    float globalVolume_ = 1.0f;
    bool worldPaused_ = false;
};

}  // namespace eng
