#include "game/chores/recipe/RecipeDrag.h"

#include "engine/core/World.h"

void RecipeDrag::Grab(const eng::Camera& cam, glm::vec2 screen) {
    const glm::vec3 at = transform().position();
    mZCoord = cam.WorldToScreenPoint(at).z;
    mOffset = at - cam.ScreenToWorldPoint({screen, mZCoord});
}

glm::vec3 RecipeDrag::Follow(const eng::Camera& cam, glm::vec2 screen) const {
    return cam.ScreenToWorldPoint({screen, mZCoord}) + mOffset;
}

void RecipeDrag::RandomYaw() {
    transform().SetLocalEulerAngles({0.0f, static_cast<float>(world().random.Range(0, 180)), 0.0f});
}
