/*
 * Builds the frame from the outside in: layer, card, then the title strip and the cross as
 * children of the card. The scene owns all of them; the returned struct only points at them, so it
 * must not outlive the layer.
 */
#include "content/common/DialogCard.h"

#include "content/hud/HudWidgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace {

constexpr glm::vec4 kDim{0.04f, 0.05f, 0.10f, 0.6f};
constexpr glm::vec4 kCard{0.98f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kClose{0.90f, 0.36f, 0.36f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

DialogCard BuildDialogCard(eng::SceneObject& parent, const char* name, glm::vec2 size, glm::vec4 titleColour) {
    eng::SceneObject& layer = hud::Element(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Replaces the zero size given above, so the dimming follows the parent's size.
    layer.GetComponent<eng::RectTransform>()->StretchToParent();
    layer.AddComponent<eng::Image>().color = kDim;  // a raycast target: the game behind stays untouched
    eng::SceneObject& card = hud::Element("Card", layer, {0.5f, 0.5f}, {0, 0}, size);
    hud::Panel(card, kCard);
    // Leaves 30 units free on either side: a card 1040 wide gets a strip of 980.
    eng::SceneObject& strip = hud::Element("Title", card, {0.5f, 1.0f}, {0, -90}, {size.x - 60, 150});
    hud::Panel(strip, titleColour);
    eng::Text& title = hud::FittedLabel(strip, 66, kWhite);
    title.wrap = false;
    eng::SceneObject& close = hud::Element("Close", card, {1.0f, 1.0f}, {-20, -20}, {130, 130});
    hud::Panel(close, kClose, eng::Sprites::Circle());
    hud::Picture("Cross", close, {0.5f, 0.5f}, {0, 0}, {70, 70}, eng::Sprites::Cross()).color = kWhite;
    return {&layer, &card, &title, &close};
}

