// NullAudio: the silent, recording backend.
#include "engine/audio/NullAudio.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace eng {

// Keeps two views of each sound: a live voice with a running clock, and a record that outlives it.
// Play creates both, the setters update both, and End removes the voice but marks its record with
// how it ended. Render advances the clocks and ends the voices that have run out.
const NullAudio::Record* NullAudio::Find(VoiceId voice) const {
    // Recent sounds are asked about most, so look from the back.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->voice == voice) return &*it;
    return nullptr;
}

NullAudio::Record* NullAudio::FindRecord(VoiceId voice) {
    return const_cast<Record*>(static_cast<const NullAudio*>(this)->Find(voice));
}

VoiceId NullAudio::Play(const std::shared_ptr<const AudioClip>& clip, const PlayParams& params) {
    // Brings the cached global volume up to date before the output volume below is computed from
    // it.
    RefreshGlobalVolume();
    const VoiceId id = voices_.Add(Voice{clip, params});
    if (id == kNoVoice) return kNoVoice;
    records_.push_back(Record{id, clip, params, params.volume * globalVolume_});
    return id;
}

void NullAudio::End(VoiceId voice, Record::End how) {
    voices_.Remove(voice);
    if (Record* r = FindRecord(voice)) r->end = how;
    if (++endedCount_ > kKeptEnded) {
        // Passing the limit means an ended record exists, so the search finds one. Records are in
        // Play order, so the earliest started goes, not the earliest ended.
        const auto oldest = std::find_if(records_.begin(), records_.end(),
                                         [](const Record& r) { return r.end != Record::End::StillPlaying; });
        records_.erase(oldest);
        --endedCount_;
    }
}

void NullAudio::Stop(VoiceId voice) {
    // Stopping a voice twice must not count its end twice or overwrite a Finished record.
    if (voices_.Find(voice)) End(voice, Record::End::Stopped);
}

void NullAudio::SetPaused(VoiceId voice, bool paused) {
    Voice* v = voices_.Find(voice);
    if (!v) return;
    v->paused = paused;
    // A live voice still has its record, since only ended ones are dropped.
    FindRecord(voice)->paused = paused;
}

void NullAudio::SetVolume(VoiceId voice, float volume) {
    Voice* v = voices_.Find(voice);
    if (!v) return;
    v->params.volume = volume;
    Record* r = FindRecord(voice);
    r->params.volume = volume;
    r->outputVolume = volume * globalVolume_;
}

double NullAudio::Position(VoiceId voice) const {
    const Voice* v = voices_.Find(voice);
    return v ? v->Position() : 0.0;
}

void NullAudio::RefreshGlobalVolume() {
    const float global = Audio::GetGlobalVolume();
    if (global == globalVolume_) return;
    globalVolume_ = global;
    // Ended records keep the output volume they finished with.
    for (Record& r : records_)
        if (r.end == Record::End::StillPlaying) r.outputVolume = r.params.volume * global;
}

void NullAudio::Render(World& world) {
    // Comes before the pause check, so volume changes are recorded even while the world is paused
    // and the clocks stand still.
    RefreshGlobalVolume();
    if (worldPaused_) return;
    voices_.Advance(world.time.unscaledDeltaTime);
    voices_.ForEach([this](VoiceId id, Voice& v) {
        if (v.ReachedEnd()) End(id, Record::End::Finished);
    });
}

void NullAudio::OnPause(World&, bool paused) { worldPaused_ = paused; }

}  // namespace eng
