// HudWidgets: the few building blocks the gameplay screens are made of: a placed element,
// a rounded panel, a tinted picture, a centred label.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace hud {

inline constexpr glm::vec4 kPanel{0.16f, 0.22f, 0.35f, 0.85f};
inline constexpr glm::vec4 kBar{0.35f, 0.85f, 0.45f, 1.0f};
inline constexpr glm::vec4 kButton{1.0f, 0.62f, 0.18f, 1.0f};

// A child of `parent` anchored at `anchor` of it, `at` from there, `size` big (canvas units).
eng::SceneObject& Element(const char* name, eng::SceneObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
eng::Image& Panel(eng::SceneObject& o, glm::vec4 colour, eng::Sprite sprite = eng::Sprites::RoundedPanel());
// A picture placed like Element: it keeps its aspect and lets presses through to what is behind.
eng::Image& Picture(const char* name, eng::SceneObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    eng::Sprite sprite = {});
// A picture tinted `colour`, `at` from the middle of `parent`; presses go through it.
eng::Image& Tinted(eng::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size, eng::Sprite sprite,
                   glm::vec4 colour);
// One line of text in a box `at` from the middle of `parent`, shrinking to fit; with a key,
// in the player's language.
eng::Text& Words(eng::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                 glm::vec4 colour, const char* key = nullptr);
// Makes `o` a button calling `onClick` on `screen`, for as long as the screen exists.
template <class Screen>
eng::SceneObject& OnPress(eng::SceneObject& o, Screen& screen, void (Screen::*onClick)()) {
    const eng::Ref<Screen> ref(&screen);
    o.AddComponent<eng::Button>().onClick += [ref, onClick] {
        if (Screen* s = ref.Get()) (s->*onClick)();
    };
    return o;
}
// A coloured panel anchored at `anchor` of `parent`, `at` from it, pressed to call `onClick`
// on `screen`: the plain button of the full-screen cards.
template <class Screen>
eng::SceneObject& PanelButton(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                              glm::vec2 size, glm::vec4 colour, Screen& screen, void (Screen::*onClick)()) {
    eng::SceneObject& o = Element(name, parent, anchor, at, size);
    Panel(o, colour);
    return OnPress(o, screen, onClick);
}
// A text filling `parent`, centred.
eng::Text& Label(eng::Scene& scene, eng::SceneObject& parent, const char* name, float size);
// A label "Text" filling `parent` on one line: a button's, a word's. It shrinks when a
// language's text for it is too long.
eng::Text& OneLineLabel(eng::Scene& scene, eng::SceneObject& parent, float size);
// A text "Text" filling `box`, centred, in `colour`, shrinking to half its size when the
// words do not fit: the wording of cards and pop-ups.
eng::Text& FittedLabel(eng::SceneObject& box, float size, glm::vec4 colour);

// A streak of light sweeping across `button` (ShineOnButton), clipped to it: the mark of a
// button that gives something.
void Shine(eng::SceneObject& button);

}  // namespace hud
