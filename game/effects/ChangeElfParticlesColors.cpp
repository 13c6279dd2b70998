/*
 * Adds up frame time and recolours the image each time the interval is reached.
 */
#include "game/effects/ChangeElfParticlesColors.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

void ChangeElfParticlesColors::Start() { NewColor(); }

void ChangeElfParticlesColors::Update() {
    timer += world().time.deltaTime;
    if (timer < kIntervalSeconds) return;
    // Starting again from 0 drops the overshoot, so a long frame gives one change, not several.
    timer = 0.0f;
    NewColor();
}

void ChangeElfParticlesColors::NewColor() {
    eng::Image* image = GetComponent<eng::Image>();
    if (!image) return;
    eng::Random& random = world().random;
    const float r = random.Range(0.0f, 1.0f);
    const float g = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    image->color = {r, g, b, 1.0f};
}
