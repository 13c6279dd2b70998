// XPWidgets: the pieces the experience screen and the cupboard share: a rounded button with
// its label (and the video mark when pressing it plays a rewarded video), the ribbon that
// carries a screen's title, and two small motions that make the screens feel alive.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace xp {

inline constexpr glm::vec4 kCard{1.0f, 0.97f, 0.9f, 1.0f};
inline constexpr glm::vec4 kInkText{0.27f, 0.2f, 0.32f, 1.0f};
inline constexpr glm::vec4 kGreen{0.33f, 0.78f, 0.36f, 1.0f};
inline constexpr glm::vec4 kOrange{1.0f, 0.58f, 0.2f, 1.0f};
inline constexpr glm::vec4 kRed{0.93f, 0.25f, 0.3f, 1.0f};

struct ButtonStyle {
    glm::vec4 colour = kGreen;
    float fontSize = 64.0f;
    glm::vec4 textColour{1, 1, 1, 1};
    bool video = false;  // pressing it plays a rewarded video
};

// A button `size` big at `at` from `anchor` of `parent`, its label in a child Text: the text of
// `labelKey` in the player's language, or left to the code when the key is empty.
eng::SceneObject& MakeButton(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                             const char* labelKey, const ButtonStyle& style, std::function<void()> onClick);
// A text-only button for declining: quiet, so the offer stays the thing to press.
eng::SceneObject& MakeDecline(eng::SceneObject& parent, const char* name, glm::vec2 at, std::function<void()> onClick);
// A ribbon across the top edge of `card` with the text of `titleKey` on it.
void MakeRibbon(eng::SceneObject& card, const char* titleKey);
eng::Text& MakeText(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    float fontSize, glm::vec4 colour, eng::UiAlign alignment = eng::UiAlign::Center);

// Grows the element in from 0.7 of its size with a little overshoot every time it is shown:
// a card whose buttons take a press at once.
class PopIn : public eng::Component {
public:
    float seconds = 0.35f;
    void OnEnable() override;
};

}  // namespace xp
