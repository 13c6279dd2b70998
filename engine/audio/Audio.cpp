// Audio: the global volume, shared by every world and backend in the process.
#include "engine/audio/Audio.h"

#include <algorithm>

namespace eng {
namespace {

float g_globalVolume = 1.0f;

}  // namespace

void Audio::SetGlobalVolume(float volume) { g_globalVolume = std::clamp(volume, 0.0f, 1.0f); }

float Audio::GetGlobalVolume() { return g_globalVolume; }

}  // namespace eng
