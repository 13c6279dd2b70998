// VoiceTable: slots, stale-proof handles and the play clock of a backend's voices.
#include "engine/audio/VoiceTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// The clip must be set. A looping voice wraps: 5 seconds played of a 2 second clip gives 1, while
// without looping it stays at 2. An empty clip returns early, as fmod by zero is not a number.
double Voice::Position() const {
    const double length = clip->length();
    if (length <= 0.0) return 0.0;
    return params.loop ? std::fmod(played, length) : std::min(played, length);
}

VoiceId VoiceTable::Add(Voice voice) {
    size_t slot = 0;
    while (slot < slots_.size() && slots_[slot].busy) ++slot;
    if (slot == kCapacity) {
        if (!toldFull_) Log("audio: " + std::to_string(kCapacity) + " sounds at once; new ones are dropped");
        toldFull_ = true;
        return kNoVoice;
    }
    // Growing the vector can move every slot, so a Voice pointer from Find must not be kept across
    // an Add.
    if (slot == slots_.size()) slots_.emplace_back();
    slots_[slot].voice = std::move(voice);
    slots_[slot].busy = true;
    return MakeId(slot);
}

void VoiceTable::Remove(VoiceId id) {
    if (!Find(id)) return;
    Slot& slot = slots_[SlotOf(id)];
    slot.busy = false;
    slot.voice = Voice{};  // lets the clip go
    ++slot.generation;     // every handle to the old voice is now stale
}

Voice* VoiceTable::Find(VoiceId id) {
    return const_cast<Voice*>(static_cast<const VoiceTable*>(this)->Find(id));
}

const Voice* VoiceTable::Find(VoiceId id) const {
    if (id == kNoVoice) return nullptr;
    const size_t slot = SlotOf(id);
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    // The id must match the slot's present generation, so a handle from before a Remove finds
    // nothing even when a new sound has taken the slot.
    return s.busy && MakeId(slot) == id ? &s.voice : nullptr;
}

void VoiceTable::Advance(double seconds) {
    for (Slot& s : slots_)
        if (s.busy && !s.voice.paused) s.voice.played += seconds * s.voice.params.pitch;
}

}  // namespace eng
