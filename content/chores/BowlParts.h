// BowlParts: a round bowl built from primitives for the chores that pour into one: a lathed
// shell to look at and a ring of thin boxes with a floor to hold what falls in (box colliders,
// so a moving bowl can carry them on a body of its own).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"

namespace content {

struct BowlShape {
    float radius = 0.5f;  // of the rim
    float height = 0.3f;
    glm::vec4 color{1.0f};
};

// The bowl's shell and walls as children of `bowl`, whose origin is the middle of its floor.
void AddBowl(eng::SceneObject& bowl, const BowlShape& shape);

}  // namespace content
