/*
 * Steps by frame time, so a lap at 15 degrees per second takes 24 seconds.
 */
#include "game/chores/car/CarTurntable.h"

#include "engine/core/World.h"

void CarTurntable::Update() {
    transform().Rotate({0.0f, degreesPerSecond * world().time.deltaTime, 0.0f}, eng::Space::World);
}
