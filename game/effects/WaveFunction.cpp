/*
 * Each frame computes the position afresh from InitPosition and the clock `delta`, so the bob does
 * not drift. A random start shifts that clock by up to 100 seconds either way.
 */
#include "game/effects/WaveFunction.h"

#include <cmath>

#include "engine/core/World.h"

void WaveFunction::Start() {
    InitPosition = transform().localPosition();
    if (randomInStart) delta += world().random.Range(-100.0f, 100.0f);
}

void WaveFunction::Update() {
    delta += world().time.deltaTime;
    transform().SetLocalPosition({InitPosition.x + offset.x * std::cos(delta * speed.x) * 0.5f,
                                  InitPosition.y + offset.y * std::sin(delta * speed.y) * 0.5f, InitPosition.z});
}
