// SpeechBubblePin: keeps a speech bubble on its speaker. The element it sits on is pinned over
// the speaker's spot (ScreenPin) and carries the bubble's tail there; the card with the words
// floats `cardOffset` away from it, slid back inside the canvas where the speaker stands near
// an edge, so the words are whole on a narrow screen and the tail still names the speaker.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/ScreenPin.h"

class SpeechBubblePin : public ScreenPin {
public:
    static constexpr float kMargin = 30.0f;  // canvas units kept clear at the canvas's edges

    eng::Ref<eng::RectTransform> card;  // a child of this element, centred on its pivot
    glm::vec2 cardOffset{0.0f};         // the card's centre from the spot, before any slide

    void LateUpdate() override;
};
