// SoundManager: the chores' single loop channel and the one-shot effects. For now it keeps
// only the state the flow depends on (which loop is asked for, whether loops are allowed)
// and a list of the effects played; the clips and sources come with the sound issue.
#pragma once

#include <vector>

#include "game/sound/SFXSounds.h"
#include "game/utility/MakeSingleton.h"

class SoundManager : public MakeSingleton<SoundManager> {
public:
    bool IsForceMute = false;  // while set, loop requests are ignored

    // The loop channel: switch to loop slot `clip` and fade to `targetVolume`, or to silence
    // when `active` is false.
    void playSound(int clip, bool active, float targetVolume);
    void PlaySFX(SFXSounds sound);
    // Between chores nothing may keep looping: the loop fades out and stays off until allowed.
    void DisableAllLoopSound();
    void EnableAllLoopSound();

    bool LoopPlaying() const { return loopPlaying_; }
    int LoopClip() const { return loopClip_; }
    const std::vector<SFXSounds>& Played() const { return played_; }

private:
    bool loopPlaying_ = false;
    int loopClip_ = -1;
    std::vector<SFXSounds> played_;
};
