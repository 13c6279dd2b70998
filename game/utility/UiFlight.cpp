#include "game/utility/UiFlight.h"

#include <array>

#include "engine/core/World.h"

namespace {

glm::vec2 CanvasCentre(const eng::RectTransform& rt) {
    std::array<glm::vec2, 4> corners{};
    rt.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

// The target's place is taken once, at the start: the flight ends where it was then.
eng::TweenHandle FlyOnto(eng::RectTransform& moving, const eng::RectTransform& target, float seconds) {
    const glm::vec2 from = moving.anchoredPosition;
    const glm::vec2 to = from + CanvasCentre(target) - CanvasCentre(moving);
    const eng::Ref<eng::RectTransform> ref(&moving);
    return moving.world()
        .tweens.To(from, to, seconds, [ref](glm::vec2 p) {
            if (eng::RectTransform* r = ref.Get()) r->anchoredPosition = p;
        })
        .SetTarget(moving.Id());
}
