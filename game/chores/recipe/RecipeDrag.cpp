/*
 * Carries an ingredient by remembering, at the press, its depth and its offset from the finger.
 */
#include "game/chores/recipe/RecipeDrag.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/haptics/HapticTouchManager.h"

void RecipeDrag::PickUp(const eng::Camera& cam, glm::vec2 screen, float heldScale) {
    held_ = true;
    const glm::vec3 at = transform().position();
    mZCoord = cam.WorldToScreenPoint(at).z;
    // With this offset the first Follow returns exactly the present position, so the ingredient
    // does not jump to the finger.
    mOffset = at - cam.ScreenToWorldPoint({screen, mZCoord});
    transform().SetLocalEulerAngles({0, 0, 0});
    // Stops a return still running from an earlier SendBack; it must come before ScaleTo, or it
    // would stop the new growth as well.
    world().tweens.KillTarget(sceneObject().Id());
    eng::ScaleTo(transform(), glm::vec3(heldScale), kGrowSeconds);
    HapticTouchManager::MediumHapticTouch();
}

void RecipeDrag::SendBack(float shelfScale) {
    world().tweens.KillTarget(sceneObject().Id());
    eng::MoveTo(transform(), startPos, kBackSeconds);
    eng::ScaleTo(transform(), glm::vec3(shelfScale), kGrowSeconds);
}

// Clears the hold, so a second call for the same press returns false.
bool RecipeDrag::Release() {
    const bool was = held_;
    held_ = false;
    return was;
}

glm::vec3 RecipeDrag::Follow(const eng::Camera& cam, glm::vec2 screen) const {
    return cam.ScreenToWorldPoint({screen, mZCoord}) + mOffset;
}

void RecipeDrag::RandomYaw() {
    transform().SetLocalEulerAngles({0.0f, static_cast<float>(world().random.Range(0, 180)), 0.0f});
}
