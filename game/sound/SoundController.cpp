/*
 * Looks up three audio sources by scene path and keeps them in static references, which the static
 * play, stop and query helpers accept, so callers need no instance. Running Start again overwrites
 * all three.
 */
#include "game/sound/SoundController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {
eng::AudioSource* SourceAt(const eng::Scene& scene, const char* path) {
    eng::SceneObject* object = scene.Find(path);
    return object ? object->GetComponent<eng::AudioSource>() : nullptr;
}
}  // namespace

void SoundController::Start() {
    BgPlay = SourceAt(scene(), kBgSoundPath);
    ButtonClick = SourceAt(scene(), kButtonClickPath);
    TimeTravel = SourceAt(scene(), kTimeTravelPath);
}

void SoundController::PlaySound(const eng::Ref<eng::AudioSource>& source) {
    if (eng::AudioSource* s = source.Get()) s->Play();
}

void SoundController::StopSound(const eng::Ref<eng::AudioSource>& source) {
    if (eng::AudioSource* s = source.Get()) s->Stop();
}

// An empty reference counts as not playing, so false does not tell a missing source from a silent
// one.
bool SoundController::isplaying(const eng::Ref<eng::AudioSource>& source) {
    const eng::AudioSource* s = source.Get();
    return s && s->isPlaying();
}
