/*
 * Wraps the engine's UI calls in a few helpers that build on one another: Element places an
 * object, Panel and Picture give it an image, and the text helpers add a stretched child. They
 * return references, so callers adjust the result afterwards.
 */
#include "content/hud/HudWidgets.h"

#include "engine/ui/RectMask.h"
#include "game/effects/ShineOnButton.h"

#include "engine/ui/RectTransform.h"
#include "game/localisation/LocalizationUIText.h"

namespace hud {

eng::SceneObject& Element(const char* name, eng::SceneObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    return eng::CreateUiElement(parent.transform(), name, anchor, at, size).sceneObject();
}

// Puts the image on `o` itself, unlike Picture, which makes a child. It leaves raycastTarget at
// the engine's default, so callers that care about presses set it.
eng::Image& Panel(eng::SceneObject& o, glm::vec4 colour, eng::Sprite sprite) {
    auto& image = o.AddComponent<eng::Image>();
    image.sprite = sprite;
    image.type = eng::Image::Type::Sliced;
    image.color = colour;
    return image;
}

eng::Image& Picture(const char* name, eng::SceneObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    eng::Sprite sprite) {
    auto& image = Element(name, parent, anchor, at, size).AddComponent<eng::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

eng::Image& Tinted(eng::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size, eng::Sprite sprite,
                   glm::vec4 colour) {
    eng::Image& image = Picture(name, parent, {0.5f, 0.5f}, at, size, std::move(sprite));
    image.color = colour;
    return image;
}

// The returned text sits on a child "Text" of the box called `name`; to move or hide the whole
// box, go through its parent.
eng::Text& Words(eng::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                 glm::vec4 colour, const char* key) {
    eng::SceneObject& box = Element(name, parent, {0.5f, 0.5f}, at, size);
    eng::Text& text = OneLineLabel(box.scene(), box, fontSize);
    text.color = colour;
    if (key) Localize(text, key);
    return text;
}

eng::Text& Label(eng::Scene& scene, eng::SceneObject& parent, const char* name, float size) {
    eng::SceneObject& o = scene.CreateObject(name, &parent.transform());
    o.AddComponent<eng::RectTransform>().StretchToParent();
    auto& text = o.AddComponent<eng::Text>();
    text.fontSize = size;
    text.alignment = eng::UiAlign::Center;
    return text;
}

// With wrapping off, a long text can only shrink; it never breaks into a second line.
eng::Text& OneLineLabel(eng::Scene& scene, eng::SceneObject& parent, float size) {
    eng::Text& text = Label(scene, parent, "Text", size);
    text.wrap = false;
    text.bestFit = true;
    return text;
}

eng::Text& FittedLabel(eng::SceneObject& box, float size, glm::vec4 colour) {
    eng::Text& text = Label(box.scene(), box, "Text", size);
    text.color = colour;
    text.bestFit = true;
    text.bestFitMinSize = size * 0.5f;
    return text;
}

// Needs a RectTransform that already has its size, since the streak is scaled from it. For a
// button 130 high the streak is 58.5 by 182, tall enough that its ends stay outside the button
// when tilted by 20 degrees; the mask cuts off the rest.
void Shine(eng::SceneObject& button) {
    button.AddComponent<eng::RectMask>();
    const float height = button.GetComponent<eng::RectTransform>()->size().y;
    eng::Image& streak = Picture("Shine", button, {0.5f, 0.5f}, {-ShineOnButton::kEndX, 0}, {height * 0.45f, height * 1.4f});
    streak.color = {1, 1, 1, 0.45f};
    streak.transform().SetLocalEulerAngles({0, 0, -20});
    streak.sceneObject().AddComponent<ShineOnButton>();
}

}  // namespace hud
