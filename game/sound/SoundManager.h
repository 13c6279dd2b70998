// SoundManager: every game sound but music. Chores share one loop channel that plays one
// slot at a time and fades its volume over 0.3 s; one-shot effects each get a short-lived
// object of their own, so any number overlap. Clips come from SoundClips when it wakes.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Tweens.h"
#include "game/sound/SFXSounds.h"
#include "game/utility/MakeSingleton.h"

class SoundManager : public MakeSingleton<SoundManager> {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kOneShotVolume = 0.5f;

    eng::Ref<eng::AudioSource> myAudio;  // the loop channel
    eng::Ref<eng::AudioSource> otherFX;  // a loop-list clip played once on top (the sock chore)
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;     // loop clips by slot
    std::vector<std::shared_ptr<const eng::AudioClip>> SFXClips;  // by SFXSounds value
    bool IsForceMute = false;  // while set, loop requests are ignored

    void Awake() override;

    // Switches the loop channel to slot `chore` and fades to `targetVolume`, or to silence
    // when `active` is false.
    void playSound(int chore, bool active, float targetVolume);
    // Plays the effect from the next frame on its own object, which goes after `Duration`
    // seconds (-1: the clip's length).
    void PlaySFX(SFXSounds clipType, float Duration = -1.0f, bool IsLoop = false);
    void PlaySFX(int sfxNumber) { PlaySFX(static_cast<SFXSounds>(sfxNumber)); }
    // Plays loop slot `slot` once on otherFX, over whatever the loop channel does.
    void PlayOtherFX(int slot);
    // Between chores and behind full-screen panels nothing may loop: the channel goes silent
    // and stays muted until the next "on" request after EnableAllLoopSound.
    void DisableAllLoopSound();
    void EnableAllLoopSound();
    // The game's output volume: 0 silences everything, 1 is full.
    static void SetGlobalSound(float sound);
    // Applies the player's "SFX" setting to the output volume (start-up and every toggle).
    static void ApplySoundSetting();

private:
    eng::Routine PlayNextFrame(SFXSounds clipType, float duration, bool isLoop);
    static std::shared_ptr<const eng::AudioClip> At(const std::vector<std::shared_ptr<const eng::AudioClip>>& list,
                                                    int index);

    eng::TweenHandle fade_;
};
