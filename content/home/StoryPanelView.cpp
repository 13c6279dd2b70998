#include "content/home/StoryPanelView.h"

#include "content/hud/HudWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/effects/AnimateMe.h"
#include "game/effects/PumpMe.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/tutorial/roomTut.h"
#include "game/ui/SpeechBubblePin.h"

namespace home {
namespace {

constexpr glm::vec4 kBubble{1, 1, 1, 0.96f};
constexpr glm::vec4 kInk{0.20f, 0.16f, 0.30f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kButtonBack{0.20f, 0.16f, 0.30f, 0.55f};
constexpr glm::vec4 kFreeCoins{1.0f, 0.74f, 0.18f, 1};

// A speech bubble: pinned over its speaker's spot (set by the scene), a white card with the
// words floating off towards `cardOffset` and two dots of a tail leading from the speaker to
// it; closed (scale 0) until the story opens it, so it grows out of the speaker's head.
eng::SceneObject& Bubble(eng::SceneObject& panel, const char* name, glm::vec2 cardOffset, eng::Ref<eng::Text>& text) {
    eng::SceneObject& bubble = hud::Element(name, panel, {0, 0}, {0, 0}, {0, 0});
    for (const glm::vec3 dot : {glm::vec3(0.10f, 0.10f, 30), glm::vec3(0.24f, 0.24f, 46)}) {
        eng::Image& tail = hud::Picture("Tail", bubble, {0.5f, 0.5f}, cardOffset * glm::vec2(dot), glm::vec2(dot.z), eng::Sprites::Circle());
        tail.color = kBubble;
    }
    eng::SceneObject& card = hud::Element("Card", bubble, {0.5f, 0.5f}, cardOffset, {540, 240});
    hud::Panel(card, kBubble).raycastTarget = false;
    eng::SceneObject& box = hud::Element("Words", card, {0.5f, 0.5f}, {0, 0}, {490, 200});
    text = &hud::FittedLabel(box, 54, kInk);
    auto& pin = bubble.AddComponent<SpeechBubblePin>();
    pin.card = card.GetComponent<eng::RectTransform>();
    pin.cardOffset = cardOffset;
    bubble.transform().SetLocalScale(glm::vec3(0.0f));
    return bubble;
}

eng::Button& IconButton(eng::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, eng::Sprite icon, float turn = 0) {
    eng::SceneObject& o = hud::Element(name, parent, anchor, at, {170, 170});
    hud::Panel(o, kButtonBack);
    auto& button = o.AddComponent<eng::Button>();
    eng::Image& picture = hud::Picture("Icon", o, {0.5f, 0.5f}, {0, 0}, {110, 110}, std::move(icon));
    picture.transform().SetLocalEulerAngles({0, 0, turn});
    return button;
}

// The offer: a coin and "Free coins" with a light streak sweeping across it.
eng::SceneObject& FreeCoinsButton(eng::SceneObject& panel) {
    eng::SceneObject& o = hud::Element("FreeCoins", panel, {0, 0}, {50, 420}, {340, 130});
    hud::Panel(o, kFreeCoins);
    o.AddComponent<eng::Button>();
    hud::Picture("Coin", o, {0, 0.5f}, {70, 0}, {100, 100}, eng::Sprites::Coin());
    eng::SceneObject& words = hud::Element("Words", o, {0.5f, 0.5f}, {50, 0}, {220, 110});
    Localize(hud::FittedLabel(words, 44, kWhite), "get_free_coins");
    hud::Shine(o);
    o.SetActive(false);
    return o;
}

}  // namespace

StoryPanel BuildStoryPanel(HomePanel& panel, eng::Transform& canvas) {
    eng::SceneObject& p = panel.sceneObject();
    auto& d = p.AddComponent<UI_Dislouges>();

    // The mother stands right of the child: her words up to her left, clear of the room
    // button above her; the child's up to his right, towards her.
    d.MomSpeakBubble = &Bubble(p, "MomSpeakBubble", {-300, 170}, d.MomText);
    d.JamesSpeakBubble = &Bubble(p, "JamesSpeakBubble", {160, 180}, d.JamesText);

    eng::SceneObject& tap = hud::Element("TapToContinue", p, {0.5f, 0}, {0, 420}, {800, 100});
    Localize(hud::FittedLabel(tap, 60, kInk), "tap_to_continue");
    tap.AddComponent<PumpMe>();
    tap.SetActive(false);
    d.tap = &tap;

    d.g_FreeCoins = &FreeCoinsButton(p);

    // The room button, under the settings button, with its pointer sliding beside it.
    eng::SceneObject& room = hud::Element("UpgradeRoomTop", p, {1, 1}, {-50, -420}, {170, 170});
    d.RoomBtn = &IconButton(room, "RoomBtn", {0.5f, 0.5f}, {0, 0}, eng::Sprites::Heart());
    d.HomeBtn = &IconButton(room, "HomeBtn", {0.5f, 0.5f}, {0, 0}, eng::Sprites::Arrow(), 180);
    d.HomeBtn->sceneObject().SetActive(false);
    // roomTut slides its hand from x 0 to x 300 and back: from 400 left of the button to its edge.
    eng::SceneObject& track = hud::Element("RoomTutTrack", room, {0.5f, 0.5f}, {-400, 0}, {0, 0});
    eng::SceneObject& pointer = hud::Element("RoomTut", track, {0.5f, 0.5f}, {0, 0}, {150, 150});
    eng::Image& hand = hud::Picture("Hand", pointer, {0.5f, 0.5f}, {0, 0}, {150, 150}, eng::Sprites::Hand());
    hand.transform().SetLocalEulerAngles({0, 0, -90});  // pointing right, at the button
    pointer.AddComponent<::roomTut>();
    d.roomTut = &pointer;
    d.g_UpgradeRoomTop = &room;

    // Ready breathes to draw the eye.
    if (panel.ReadyBtn) panel.ReadyBtn->sceneObject().AddComponent<PumpMe>();

    eng::SceneObject& caption = hud::Element("CharacterSelectText", canvas.sceneObject(), {0.5f, 1}, {0, -260}, {900, 160});
    Localize(hud::FittedLabel(caption, 84, kInk), "choose_character");
    AnimateMe& entrance = caption.AddComponent<AnimateMe>();
    entrance.animationType = AnimationType::FromTopPosition;
    caption.SetActive(false);
    return {&d, &caption};
}

}  // namespace home
