// UITextAsDisplayAsBanner: a ticker. Its text enters at the right edge of its own rectangle,
// crosses it and leaves past the left edge, one pass a second at speed 100. With a listener on
// onTextAnimationCompleted the next pass starts at once (the listener may change the text);
// without one the text waits at the end for a tenth of a pass before coming round again.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}

class UITextAsDisplayAsBanner : public eng::Component {
public:
    static constexpr float kMargin = 10.0f;   // beyond the edge, so the text starts and ends unseen
    static constexpr float kRestPart = 1.1f;  // a pass and its rest, in passes

    eng::Ref<eng::RectTransform> targetTextRT;  // the scrolling text element
    glm::vec2 range{0.0f, 0.0f};               // start x and end x of the text
    float totalTime = 0.0f;                     // passes run so far
    float speed = 100.0f;                       // hundredths of a pass per second
    eng::Event<> onTextAnimationCompleted;

    // Puts `data` in the ticker and fits the start and end points to it.
    void Recalculate(const std::string& data);

    void LateUpdate() override;
};
