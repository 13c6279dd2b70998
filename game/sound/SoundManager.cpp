#include "game/sound/SoundManager.h"

void SoundManager::playSound(int clip, bool active, float /*targetVolume*/) {
    if (active && IsForceMute) return;
    loopClip_ = clip;
    loopPlaying_ = active;
}

void SoundManager::PlaySFX(SFXSounds sound) { played_.push_back(sound); }

void SoundManager::DisableAllLoopSound() {
    IsForceMute = true;
    loopPlaying_ = false;
}

void SoundManager::EnableAllLoopSound() { IsForceMute = false; }
