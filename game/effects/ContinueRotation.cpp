/*
 * Turns the object about its own axes, scaled by frame time so that the rate holds at any frame
 * rate.
 */
#include "game/effects/ContinueRotation.h"

#include "engine/core/World.h"

void ContinueRotation::Start() {
    if (randomInStart) transform().Rotate(world().random.Range(-10.0f, 10.0f) * speed, eng::Space::Self);
}

void ContinueRotation::Update() { transform().Rotate(speed * world().time.deltaTime, eng::Space::Self); }
