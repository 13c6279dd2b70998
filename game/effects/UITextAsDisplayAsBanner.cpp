/*
 * Recalculate sets the two end points from the widths, and LateUpdate turns the running pass count
 * into a position between them.
 */
#include "game/effects/UITextAsDisplayAsBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UITextAsDisplayAsBanner::Recalculate(const std::string& data) {
    eng::RectTransform* target = targetTextRT.Get();
    if (!target) return;
    float textWidth = target->size().x;
    if (eng::Text* text = target->GetComponent<eng::Text>()) {
        text->text = data;
        textWidth = text->preferredWidth();
    }
    const eng::RectTransform* own = GetComponent<eng::RectTransform>();
    const float halfWidth = own ? own->size().x * 0.5f : 0.0f;
    // With an own width of 400 and a text width of 300, x runs from 210 to -510.
    range = {halfWidth + kMargin, -(halfWidth + textWidth + kMargin)};
}

void UITextAsDisplayAsBanner::LateUpdate() {
    totalTime += world().time.deltaTime * 0.01f * speed;
    // Wraps the count at 1.1 passes: 2.3 gives 0.1, while 1.05 falls in the rest and is held at
    // the end point below.
    const float t = std::clamp(std::fmod(totalTime, kRestPart), 0.0f, kRestPart);
    if (t >= 1.0f && onTextAnimationCompleted.HasListeners()) {
        totalTime = 0.0f;
        onTextAnimationCompleted.Raise();
    }
    if (eng::RectTransform* target = targetTextRT.Get())
        target->anchoredPosition.x = range.x + (range.y - range.x) * std::clamp(t, 0.0f, 1.0f);
}
