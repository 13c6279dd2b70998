// Effects: the home scene's two particle effects, the full-screen confetti of a finished
// chore and the small burst of sparkles the flow makes at a point, and the floating label of
// the free coins.
#pragma once

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace home {

// Under the camera, so it fills the screen wherever the camera goes; hidden, not playing.
eng::ParticleSystem& BuildConfetti(eng::Transform& camera);

// Fills the root of a "Shines" copy: a one-shot sparkle burst that waits to be played and
// removes its copy once it has faded.
void BuildShines(eng::SceneObject& root);

// Fills the root of a "FreeCoinsReward" copy: "+1000" beside a coin, a UI element that
// floats up from where it is put and fades away.
void BuildFreeCoinsReward(eng::SceneObject& root);

}  // namespace home
