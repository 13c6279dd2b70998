/*
 * Scales the speed by frame time, so frame rate doesn't change it.
 */
#include "game/chores/spray/RotateMe.h"

#include "engine/core/World.h"

void RotateMe::Update() { transform().Rotate(speed() * world().time.deltaTime, eng::Space::Self); }
