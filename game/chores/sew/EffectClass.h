// EffectClass: one obstacle of a cloth and how it moves (EffectTypes, see ObjectRotation) and
// is coloured.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"

class ObjectRotation;

enum class EffectTypes : int32_t {
    Effect_1 = 0,  // turns; the blade slides out once
    Effect_2 = 1,  // swings a whole turn and back, for ever
    Effect_3 = 2,  // turns; the blade stays at the middle
    Effect_4 = 3,  // turns; the blade slides to and fro for ever
};

struct EffectClass {
    eng::Ref<ObjectRotation> objectRotation;
    EffectTypes effectType = EffectTypes::Effect_1;
    glm::vec4 bladeColor{0.75f, 0.78f, 0.82f, 1.0f};
    glm::vec4 rollerColor{0.85f, 0.25f, 0.2f, 1.0f};
    glm::vec4 rollerTopColor{0.95f, 0.85f, 0.3f, 1.0f};
};
