#include "game/effects/ParticleAutoDestroy.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

void ParticleAutoDestroy::Awake() { particles = GetComponent<eng::ParticleSystem>(); }

void ParticleAutoDestroy::OnEnable() {
    if (!particles) return;
    StopRoutine(watch_);
    watch_ = StartRoutine(Watch());
}

// Done once the system is gone or stopped, or when neither it nor a system below it has a
// particle left.
bool ParticleAutoDestroy::Done() const {
    const eng::ParticleSystem* system = particles.Get();
    if (!system || !system->isPlaying()) return true;
    for (const eng::ParticleSystem* s : sceneObject().GetComponentsInChildren<eng::ParticleSystem>())
        if (s->IsAlive()) return false;
    return true;
}

eng::Routine ParticleAutoDestroy::Watch() {
    for (;;) {
        co_await eng::WaitSeconds{kCheckSeconds};
        if (Done()) {
            scene().Destroy(sceneObject());
            co_return;
        }
    }
}
