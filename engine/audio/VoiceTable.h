// VoiceTable: the bookkeeping every backend needs for the sounds it is playing: one slot per
// sound with a handle that goes stale when the slot is freed, the sound's settings, and a
// play clock driven by frame time. The mixer backend plays slot n on mixer channel n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

struct Voice {
    std::shared_ptr<const AudioClip> clip;  // kept alive while it plays
    PlayParams params;
    bool paused = false;
    double played = 0.0;  // seconds of the clip played so far, counting every loop

    bool ReachedEnd() const { return !params.loop && played >= clip->length(); }
    double Position() const;
};

class VoiceTable {
public:
    // The most sounds that may play at once. A game that needs more has a sound that never stops.
    static constexpr size_t kCapacity = 128;

    // The lowest free slot; kNoVoice (and one log line for the table's life) when all are taken.
    VoiceId Add(Voice voice);
    void Remove(VoiceId id);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static size_t SlotOf(VoiceId id) { return static_cast<size_t>(id & 0xffffffffu) - 1; }
    // Slots used so far, busy or free; the highest slot is one less.
    size_t slotCount() const { return slots_.size(); }

    // Moves the clock of every voice that is not paused `seconds` of real time on.
    void Advance(double seconds);

    // visit(VoiceId, Voice&) for each voice; it may Remove the one it is given.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].busy) visit(MakeId(i), slots_[i].voice);
    }

private:
    struct Slot {
        Voice voice;
        uint32_t generation = 1;
        bool busy = false;
    };
    VoiceId MakeId(size_t slot) const { return (VoiceId{slots_[slot].generation} << 32) | (slot + 1); }

    std::vector<Slot> slots_;
    bool toldFull_ = false;
};

}  // namespace eng
