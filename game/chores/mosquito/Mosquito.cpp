/*
 * Keeps a mosquito in the air by chaining tweens: the end of one leg starts the next, and a hit
 * either restarts the chain from a corner or destroys the object.
 */
#include "game/chores/mosquito/Mosquito.h"

#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"

namespace {
// Kills still needed above this, a hit mosquito comes back; at or below, it is gone.
constexpr int kLastKills = 8;
}  // namespace

void Mosquito::Awake() {
    if (!mySound) mySound = GetComponent<eng::AudioSource>();
}

void Mosquito::Start() {
    transform().SetLocalPosition(RandomPoint());
    MoveToANewPosition();
}

glm::vec3 Mosquito::RandomPoint() const {
    eng::Random& random = world().random;
    return {random.Range(boundsX.x, boundsX.y), random.Range(boundsY.x, boundsY.y), transform().localPosition().z};
}

void Mosquito::MoveToANewPosition() {
    const glm::vec3 target = RandomPoint();
    // A negative x scale mirrors the model for a leg towards larger x: from 0.1 to 0.4 it is
    // -0.0323.
    const float facing = target.x > transform().localPosition().x ? -kSize : kSize;
    transform().SetLocalScale({facing, kSize, kSize});
    Buzz(true);
    // The callback looks the mosquito up again through a Ref, since HitMe can destroy it before
    // the leg ends.
    const eng::Ref<Mosquito> self(this);
    flight_ = eng::LocalMoveTo(transform(), target, world().random.Range(kMinLegSeconds, kMaxLegSeconds)).OnComplete([self] {
        if (Mosquito* m = self.Get()) {
            m->Buzz(false);
            m->MoveToANewPosition();
        }
    });
}

void Mosquito::HitMe(int killsStillNeeded) {
    // RacketLogic passes the count from before this kill is subtracted: at 9 the mosquito returns,
    // at 8 it is destroyed.
    if (killsStillNeeded > kLastKills) {
        RePositionMe();
    } else {
        Buzz(false);
        scene().Destroy(sceneObject());
    }
}

void Mosquito::RePositionMe() {
    Buzz(false);
    // The old leg has to stop first, or it would go on moving the transform alongside the new one.
    flight_.Kill();
    eng::Random& random = world().random;
    const float x = random.Range(0, 2) == 0 ? boundsX.x : boundsX.y;
    const float y = random.Range(0, 2) == 0 ? boundsY.x : boundsY.y;
    transform().SetLocalPosition({x, y, transform().localPosition().z});
    AlreadyHit = false;
    MoveToANewPosition();
}

void Mosquito::Buzz(bool on) {
    eng::AudioSource* buzz = mySound.Get();
    if (!buzz) return;
    if (on && !buzz->isPlaying()) buzz->Play();
    if (!on) buzz->Stop();
}
