#include "game/sound/SoundManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/sound/SFXObject.h"
#include "game/sound/SoundClips.h"

void SoundManager::Awake() {
    const SoundClips& installed = SoundClips::Installed();
    if (clips.empty()) clips.assign(installed.loops.begin(), installed.loops.end());
    if (SFXClips.empty()) SFXClips.assign(installed.effects.begin(), installed.effects.end());

    if (!myAudio) {
        eng::AudioSource& loop = sceneObject().AddComponent<eng::AudioSource>();
        loop.SetLoop(true);
        loop.SetVolume(0.0f);
        myAudio = &loop;
    }
    if (!otherFX) otherFX = &scene().CreateObject("otherFX", &transform()).AddComponent<eng::AudioSource>();
}

std::shared_ptr<const eng::AudioClip> SoundManager::At(
    const std::vector<std::shared_ptr<const eng::AudioClip>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        eng::Log("SoundManager: no clip " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

void SoundManager::playSound(int chore, bool active, float targetVolume) {
    if (IsForceMute) return;
    eng::AudioSource& channel = *myAudio;
    // A source picks up a new clip only when it (re)starts, so a change of slot restarts the
    // channel; asking again for the slot already sounding must not restart it from the top.
    std::shared_ptr<const eng::AudioClip> clip = At(clips, chore);
    if (!channel.isPlaying() || channel.clip() != clip) {
        channel.SetClip(std::move(clip));
        channel.SetLoop(true);
        channel.Play();
    }
    if (active)
        channel.SetMute(false);
    else
        targetVolume = 0.0f;

    // One fade at a time: a quick on-off-on must not leave two fades fighting over the volume.
    fade_.Kill();
    eng::Ref<eng::AudioSource> ref = myAudio;
    fade_ = world()
                .tweens
                .To(channel.volume(), targetVolume, kFadeSeconds,
                    [ref](float v) {
                        if (eng::AudioSource* source = ref.Get()) source->SetVolume(v);
                    })
                .SetEase(eng::Ease::OutQuad)
                .SetTarget(Id());
}

void SoundManager::PlaySFX(SFXSounds clipType, float Duration, bool IsLoop) {
    StartRoutine(PlayNextFrame(clipType, Duration, IsLoop));
}

eng::Routine SoundManager::PlayNextFrame(SFXSounds clipType, float duration, bool isLoop) {
    // A frame's grace lets the button or chore that asked finish its own frame first.
    co_await eng::NextFrame{};
    eng::SceneObject& object = scene().CreateObject("SFX " + std::to_string(static_cast<int>(clipType)));
    object.AddComponent<eng::AudioSource>().SetVolume(kOneShotVolume);
    object.AddComponent<SFXObject>().Play(clipType, duration, isLoop);
}

void SoundManager::PlayOtherFX(int slot) {
    eng::AudioSource& source = *otherFX;
    source.SetClip(At(clips, slot));
    source.SetLoop(false);
    source.Play();
}

void SoundManager::DisableAllLoopSound() {
    IsForceMute = true;
    // A fade still running would lift the volume again behind the mute.
    fade_.Kill();
    myAudio->SetVolume(0.0f);
    myAudio->SetMute(true);
}

void SoundManager::EnableAllLoopSound() { IsForceMute = false; }

void SoundManager::SetGlobalSound(float sound) { eng::Audio::SetGlobalVolume(sound); }

void SoundManager::ApplySoundSetting() { SetGlobalSound(SavedKeys::Sfx.Get() ? 1.0f : 0.0f); }
