/*
 * Assembles buttons, ribbons and labels from hud elements, and restarts a scale tween whenever a
 * popping element is enabled. Text goes through MakeText, which sets the shrink-to-fit rule that
 * the one-line labels rely on. MakeDecline is MakeButton with a muted style and an empty label
 * key.
 */
#include "content/xp/XPWidgets.h"

#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/localisation/LocalizationUIText.h"

namespace xp {

// Text may shrink to half the requested size to fit its box: 68 can go down to 34.
eng::Text& MakeText(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    float fontSize, glm::vec4 colour, eng::UiAlign alignment) {
    eng::SceneObject& o = hud::Element(name, parent, anchor, at, size);
    auto& text = o.AddComponent<eng::Text>();
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = alignment;
    text.bestFit = true;
    text.bestFitMinSize = fontSize * 0.5f;
    return text;
}

eng::SceneObject& MakeButton(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                             const char* labelKey, const ButtonStyle& style, std::function<void()> onClick) {
    eng::SceneObject& o = hud::Element(name, parent, anchor, at, size);
    hud::Panel(o, style.colour).raycastTarget = true;
    // A darker lip along the bottom gives the button its depth.
    eng::SceneObject& lip = hud::Element("Lip", o, {0.5f, 0.0f}, {0, 0}, {size.x, 22});
    // Only the colour is darkened; alpha is set to 1, so the lip stays opaque even under a
    // translucent button colour.
    hud::Panel(lip, glm::vec4(glm::vec3(style.colour) * 0.75f, 1.0f)).raycastTarget = false;
    const float iconWidth = style.video ? size.y * 0.5f : 0.0f;
    const float gap = style.video ? 24.0f : 0.0f;
    if (style.video) {
        hud::Picture("Video", o, {0.0f, 0.5f}, {size.x * 0.12f, 6}, {iconWidth, iconWidth * 0.75f}, VideoIcon());
    }
    // The label starts after the icon and ends 20 short of the right edge. For a 640 by 170 video
    // button the icon is 85 wide at 76.8, so the text starts at 185.8 and is 434.2 wide; without
    // the icon it starts at 20 and is 600 wide.
    const float textLeft = style.video ? size.x * 0.12f + iconWidth + gap : 20.0f;
    eng::Text& text = MakeText(o, "Text", {0.0f, 0.5f}, {textLeft, 6}, {size.x - textLeft - 20.0f, size.y - 30.0f},
                               style.fontSize, style.textColour);
    // The key is dereferenced, so pass an empty string and not null for a label that code will
    // set.
    if (*labelKey) Localize(text, labelKey);
    // Without wrapping, a long translation has to shrink through best fit instead of breaking into
    // a second line.
    text.wrap = false;
    o.AddComponent<eng::Button>().onClick += std::move(onClick);
    return o;
}

eng::SceneObject& MakeDecline(eng::SceneObject& parent, const char* name, glm::vec2 at, std::function<void()> onClick) {
    return MakeButton(parent, name, {0.5f, 0.5f}, at, {440, 110}, "", {.colour = {0.86f, 0.8f, 0.74f, 1.0f}, .fontSize = 52.0f,
                                                                          .textColour = kInkText},
                      std::move(onClick));
}

void MakeRibbon(eng::SceneObject& card, const char* titleKey) {
    eng::SceneObject& ribbon = hud::Element("Ribbon", card, {0.5f, 1.0f}, {0, 56}, {720, 140});
    hud::Panel(ribbon, kOrange).raycastTarget = false;
    eng::SceneObject& lip = hud::Element("Lip", ribbon, {0.5f, 0.0f}, {0, 0}, {720, 24});
    hud::Panel(lip, glm::vec4(glm::vec3(kOrange) * 0.78f, 1.0f)).raycastTarget = false;
    eng::Text& text = MakeText(ribbon, "Title", {0.5f, 0.5f}, {0, 6}, {660, 110}, 76.0f, {1, 1, 1, 1});
    Localize(text, titleKey);
    text.wrap = false;
}

void PopIn::OnEnable() {
    eng::Transform& t = transform();
    // The scale is reset first so that every showing starts from 0.7, even after an earlier one
    // ended at 1. Any other scale the element had is lost, as the tween ends at 1.
    t.SetLocalScale(glm::vec3(0.7f));
    eng::ScaleTo(t, glm::vec3(1.0f), seconds).SetEase(eng::Ease::OutBack);
}

}  // namespace xp
