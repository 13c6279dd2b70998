// SoundLibrary: every clip of the game, synthesized once when first played and kept by name, and
// the lists the SoundManager plays them from: effects by SFXSounds value, loops by slot.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundClips.h"

namespace sounds {

// The clip of that name, or null.
std::shared_ptr<const eng::AudioClip> FindSound(std::string_view name);
const std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>>& AllSounds();

// The names of the loop slots in order; slot 13 is the sock chore's success chime.
std::span<const char* const> LoopSlotNames();

SoundClips GameSoundClips();
// Makes the clips if need be and hands them to every SoundManager made from now on.
void InstallGameSounds();

}  // namespace sounds
