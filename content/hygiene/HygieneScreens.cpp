/*
 * Builds the hygiene button and meter on the home panel and a result card on a separate canvas.
 * Both are tied to the one HygieneManager: the builders store the fills, texts and objects in its
 * fields, and presses call its methods. The same meter and bubble helpers serve both places, each
 * meter with its own pair of fields. The manager must exist before the build, and the home part is
 * left out when there is no panel.
 */
#include "content/hygiene/HygieneScreens.h"

#include "content/common/DialogCard.h"
#include "content/hud/HudWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/home/HomePanel.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/progression/HygieneManager.h"
#include "game/tutorial/HandTutorial.h"

namespace hygiene {
namespace {

constexpr int kSortOrder = 14;  // over the home panel, under the experience screens and pop-ups
constexpr glm::vec4 kWater{0.3f, 0.7f, 0.98f, 1};
constexpr glm::vec4 kFill{0.45f, 0.85f, 1.0f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.36f, 1};
constexpr glm::vec4 kGrey{0.6f, 0.62f, 0.68f, 1};

// Looks the manager up when pressed and does not capture it. It adds a Button component, so call
// it once for an object.
eng::Button& OnClick(eng::SceneObject& o, void (HygieneManager::*action)()) {
    eng::Button& button = o.AddComponent<eng::Button>();
    button.onClick += [action] { (HygieneManager::Instance()->*action)(); };
    return button;
}

// A bar with a fill growing from the left and the percentage over it.
eng::SceneObject& Meter(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                        eng::Ref<eng::Image>& fillRef, eng::Ref<eng::Text>& labelRef) {
    eng::SceneObject& bar = hud::Element(name, parent, anchor, at, size);
    hud::Panel(bar, {0.1f, 0.12f, 0.2f, 0.8f}).raycastTarget = false;
    // Inset by 8 on each side so that the dark bar shows as a frame: a 270 by 70 meter gets a fill
    // of 254 by 54.
    eng::SceneObject& fillObj = hud::Element("Fill", bar, {0, 0.5f}, {8, 0}, {size.x - 16, size.y - 16});
    auto& fill = fillObj.AddComponent<eng::Image>();
    fill.color = kFill;
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillOrigin = eng::FillOrigin::Left;
    // Starts full, with no percentage written; the real values have to come through the two
    // references stored below.
    fill.fillAmount = 1.0f;
    fill.raycastTarget = false;
    eng::Text& label = hud::OneLineLabel(bar.scene(), hud::Element("Percent", bar, {0.5f, 0.5f}, {0, 0}, size), size.y * 0.6f);
    label.color = kWhite;
    // The caller passes fields of the manager here, which is how it comes to hold this meter's
    // fill and text.
    fillRef = &fill;
    labelRef = &label;
    return bar;
}

// Three bubbles: the hygiene button's picture.
void Bubbles(eng::SceneObject& button) {
    // Sized for a round button 150 across: each ring's distance from the middle plus half its size
    // stays under 75. The largest gives about 28.4 + 35 = 63.4. Bigger rings or offsets would
    // cross the button's edge.
    const struct {
        glm::vec2 at;
        float size;
    } bubbles[] = {{{-22, -18}, 70}, {{28, 8}, 54}, {{-6, 38}, 36}};
    for (const auto& b : bubbles) {
        eng::Image& ring = hud::Picture("Bubble", button, {0.5f, 0.5f}, b.at, {b.size, b.size}, eng::Sprites::Ring());
        ring.color = kWhite;
    }
}

eng::Button& HomeWidget(HygieneManager& h, HomePanel& panel) {
    eng::SceneObject& widget = hud::Element("HygieneWidget", panel.sceneObject(), {0, 1}, {40, -560}, {440, 150});
    eng::SceneObject& button = hud::Element("HygieneBtn", widget, {0, 0.5f}, {0, 0}, {150, 150});
    hud::Panel(button, kWater, eng::Sprites::Circle());
    Bubbles(button);
    eng::Button& press = OnClick(button, &HygieneManager::StartHygieneTask);
    // The meter belongs to the button: while the story talks the button is hidden, and a meter
    // left standing beside the child would cover the words of the bubble over its head.
    Meter(button, "Meter", {0, 0.5f}, {170, 0}, {270, 70}, h.HygieneProgress, h.HygieneText);
    eng::SceneObject& message = hud::Element("FullMessage", widget, {0, 0.5f}, {0, -110}, {600, 70});
    eng::Text& words = hud::OneLineLabel(widget.scene(), message, 44);
    words.color = kWhite;
    // Hides only the text's own object; the box around it has no image, so nothing is left to see.
    // The manager gets the text and not the box, so that is the object to switch on again.
    words.sceneObject().SetActive(false);
    h.g_FullMessage = &words;

    // The hand presses on the button from below it.
    eng::Image& hand = hud::Picture("HygieneHand", widget, {0, 0.5f}, {80, -40}, {200, 200}, eng::Sprites::Hand());
    // Moves the point that is placed at {80, -40} to 0.4 across and 0.94 up the picture, or 80 and
    // 188 of its 200 units. That point lies over the button while most of the hand hangs below it.
    hand.sceneObject().GetComponent<eng::RectTransform>()->pivot = {0.4f, 0.94f};
    auto& tutorial = hand.sceneObject().AddComponent<HandTutorial>();
    tutorial.IsScaleOne = true;
    tutorial.IsIndependantofTask = true;
    hand.sceneObject().SetActive(false);
    h.g_Hand = &hand.sceneObject();
    // The whole widget, so switching this object off takes the button, the meter, the message and
    // the hand with it.
    h.g_HygieneUIObject = &widget;
    return press;
}

// Anchored to the middle of the card's bottom edge, so `at` counts sideways from the centre and up
// from the bottom. The two buttons, 360 wide at -200 and 200, leave a gap of 40 between them.
eng::SceneObject& CardButton(eng::SceneObject& card, const char* name, const char* key, glm::vec2 at, glm::vec4 colour,
                             void (HygieneManager::*action)()) {
    eng::SceneObject& o = hud::Element(name, card, {0.5f, 0.0f}, at, {360, 150});
    hud::Panel(o, colour);
    eng::Text& label = hud::OneLineLabel(o.scene(), o, 56);
    label.color = kWhite;
    Localize(label, key);
    OnClick(o, action);
    return o;
}

void ResultScreen(HygieneManager& h, eng::Scene& scene) {
    eng::SceneObject& canvas = scene.CreateObject("HygieneCanvas");
    canvas.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    const DialogCard frame = BuildDialogCard(canvas, "HygieneScreen", {860, 760}, kWater);
    Localize(*frame.title, "hygiene");
    eng::SceneObject& icon = hud::Element("Icon", *frame.card, {0.5f, 0.5f}, {0, 40}, {150, 150});
    hud::Panel(icon, kWater, eng::Sprites::Circle()).raycastTarget = false;
    Bubbles(icon);
    Meter(*frame.card, "Meter", {0.5f, 0.5f}, {0, -110}, {640, 90}, h.HygieneProgressScr, h.HygieneTextScr);
    h.g_GetMoreScreen = &CardButton(*frame.card, "GetMore", "get_more", {-200, 50}, kGreen, &HygieneManager::GetMore);
    h.g_NoThanksScreen = &CardButton(*frame.card, "NoThanks", "no_thanks", {200, 50}, kGrey, &HygieneManager::CloseScreen);
    // The card's close corner does the same as the no-thanks button, so both ways out go through
    // CloseScreen.
    frame.close->AddComponent<eng::Button>().onClick += [] { HygieneManager::Instance()->CloseScreen(); };
    // The layer is what gets hidden and handed to the manager; the canvas stays active, so showing
    // the layer is enough to bring up the card.
    frame.layer->SetActive(false);
    h.g_HygieneScreen = frame.layer;
}

}  // namespace

// `panel` may be null. Then the result card is still built, but the returned button is null and
// the manager's home fields, such as HygieneProgress and g_Hand, are not set here.
HygieneScreens BuildHygieneScreens(eng::Scene& scene, HomePanel* panel) {
    HygieneManager& h = *HygieneManager::Instance();
    eng::Button* button = panel ? &HomeWidget(h, *panel) : nullptr;
    ResultScreen(h, scene);
    return {&h, button};
}

}  // namespace hygiene
