/*
 * Plays one clip on the object's audio source and then times the object's removal. Both Play forms
 * start the clip first, because its length sets the wait unless a duration is given.
 */
#include "game/sound/SFXObject.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/sound/SoundManager.h"

float SFXObject::Start(int clipNumber, bool loop) {
    eng::AudioSource* source = GetComponent<eng::AudioSource>();
    const auto& list = SoundManager::Instance()->SFXClips;
    // Without a source or a valid index the length is 0, so the object is still removed, with
    // nothing played.
    if (!source || clipNumber < 0 || static_cast<size_t>(clipNumber) >= list.size()) return 0.0f;
    const auto& clip = list[static_cast<size_t>(clipNumber)];
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    return clip ? static_cast<float>(clip->length()) : 0.0f;
}

void SFXObject::Play(SFXSounds clipType, float duration, bool IsLoop) {
    const float length = Start(static_cast<int>(clipType), IsLoop);
    // Without a duration even a looping clip ends after one pass; only a given duration changes
    // the volume.
    if (duration <= 0.0f)
        duration = length;
    else if (eng::AudioSource* source = GetComponent<eng::AudioSource>())
        source->SetVolume(SoundManager::kOneShotVolume);
    DestroyAfter(duration);
}

void SFXObject::Play(int clipNumber) { DestroyAfter(Start(clipNumber, false) + 1.0f); }

void SFXObject::DestroyAfter(float seconds) {
    // Passed as parameters, since a coroutine keeps those but not a temporary lambda's captures.
    StartRoutine([](SFXObject* self, float wait) -> eng::Routine {
        co_await eng::WaitSeconds{wait};
        self->scene().Destroy(self->sceneObject());
    }(this, seconds));
}
