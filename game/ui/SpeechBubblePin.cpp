#include "game/ui/SpeechBubblePin.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

void SpeechBubblePin::LateUpdate() {
    ScreenPin::LateUpdate();
    eng::RectTransform* words = card.Get();
    eng::RectTransform* spot = sceneObject().GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = spot ? spot->canvas() : nullptr;
    if (!words || !canvas) return;
    // The spot is anchored at the canvas's bottom left: its anchored position is a canvas point.
    const glm::vec2 room = canvas->size();
    const glm::vec2 half = words->size() * 0.5f;
    const glm::vec2 at = spot->anchoredPosition + cardOffset;
    const glm::vec2 lo = glm::vec2(kMargin) + half;
    const glm::vec2 hi = glm::max(lo, room - glm::vec2(kMargin) - half);
    words->anchoredPosition = glm::clamp(at, lo, hi) - spot->anchoredPosition;
}
