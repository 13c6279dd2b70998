#include "game/sound/SoundClips.h"

namespace {
// Clips never change once made, so one table serves every world of the process.
SoundClips& Table() {
    static SoundClips table;
    return table;
}
}  // namespace

void SoundClips::Install(SoundClips clips) { Table() = std::move(clips); }

const SoundClips& SoundClips::Installed() { return Table(); }
