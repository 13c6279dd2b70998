// PiggyBank: what the screens that pay coins share: a round pink piggy bank with a coin slot
// and light rays behind it, jiggling as each flying coin lands, and the flying coin itself.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

struct PiggyBank {
    eng::SceneObject* spot;   // the whole picture, placed as asked
    eng::SceneObject* slot;   // where the coins fly to (tr_PiggyCollect)
    eng::Animator* piggy;     // "PiggyAnim": the jiggle
    eng::Animator* rays;      // "Rays": the rays turning behind it
};

// The piggy bank `at` from the middle of `parent`; the screen showing it turns the animators
// off until the first coin lands.
PiggyBank BuildPiggyBank(eng::SceneObject& parent, glm::vec2 at);

// The flying coin template (CoinAnim) under `name`, unless it is registered already.
void RegisterFlyingCoin(eng::Resources& resources, const std::string& name);
