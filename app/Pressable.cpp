/*
 * Finds a button's centre on screen and casts a UI ray there, so a covered button does not count
 * as pressable.
 */
#include "app/Pressable.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

glm::vec2 ScreenCentre(const eng::SceneObject& element) {
    const auto* rt = element.GetComponent<eng::RectTransform>();
    if (!rt) return {0, 0};
    std::array<glm::vec2, 4> corners{};
    rt->GetScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

bool IsPressable(eng::World& world, const eng::SceneObject* button) {
    if (!button || !button->activeInHierarchy()) return false;
    const auto* b = button->GetComponent<eng::Button>();
    // An object without a Button passes here and is left to the hit test.
    if (b && !b->IsInteractable()) return false;
    // Only what is really on top there: a button hidden under another screen is not pressable.
    const eng::UiHit hit = eng::RaycastUi(world, ScreenCentre(*button));
    // The topmost graphic may belong to a child, such as the button's label.
    return hit.graphic && hit.graphic->sceneObject().transform().IsChildOf(button->transform());
}
