#include "content/home/HomePanelView.h"

#include "content/home/StoryPanelView.h"
#include "content/hud/HudWidgets.h"
#include "content/xp/XPIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/ScreenPin.h"

namespace home {
namespace {

constexpr glm::vec4 kCounterBack{0.20f, 0.16f, 0.30f, 0.55f};
constexpr glm::vec4 kReady{0.36f, 0.78f, 0.36f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec2 kCounterSize{380, 130};
constexpr glm::vec4 kXPFill{0.47f, 0.86f, 0.33f, 1};
constexpr glm::vec4 kDotRed{0.93f, 0.2f, 0.25f, 1};

eng::Text& Label(eng::RectTransform& rt, float size, eng::UiAlign alignment) {
    auto& text = rt.sceneObject().AddComponent<eng::Text>();
    text.fontSize = size;
    text.alignment = alignment;
    text.color = kWhite;
    text.wrap = false;
    return text;
}

// A rounded bar at a top corner with an icon at its inner end and the amount beside it.
eng::Text& Counter(eng::Transform& panel, const char* name, const char* textName, eng::Sprite icon, glm::vec2 anchor,
                   glm::vec2 at) {
    eng::RectTransform& bar = eng::CreateUiElement(panel, name, anchor, at, kCounterSize);
    hud::Panel(bar.sceneObject(), kCounterBack).raycastTarget = false;
    hud::Picture("Icon", bar.sceneObject(), {0, 0.5f}, {-10, 0}, {150, 150}, std::move(icon));
    return Label(eng::CreateUiElement(bar.transform(), textName, {1, 0.5f}, {-30, 0}, {220, 120}), 72, eng::UiAlign::Right);
}

// Under the counters: the level over a fill that grows with the experience, and at its end
// the item the level leads to.
void XPBar(eng::Transform& panel, HomePanel& refs) {
    eng::RectTransform& bar = eng::CreateUiElement(panel, "XPBar", {0.5f, 1}, {0, -250}, {560, 96});
    hud::Panel(bar.sceneObject(), kCounterBack).raycastTarget = false;
    eng::RectTransform& fillRect = eng::CreateUiElement(bar.transform(), "Fill", {0, 0.5f}, {14, 0}, {532, 64});
    auto& fill = fillRect.sceneObject().AddComponent<eng::Image>();
    fill.color = kXPFill;
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillOrigin = eng::FillOrigin::Left;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    eng::Text& level = Label(eng::CreateUiElement(bar.transform(), "Level", {0.5f, 0.5f}, {-30, 0}, {440, 80}), 54, eng::UiAlign::Center);
    eng::Image& item = hud::Picture("Item", bar.sceneObject(), {1, 0.5f}, {60, 0}, {150, 150});
    refs.g_XPBar = &bar.sceneObject();
    refs.t_XPBarLevel = &level;
    refs.i_XPBarFill = &fill;
    refs.i_XPBarItem = &item;
}

// The cupboard button below the coin counter, with the red dot at its corner.
void CupboardButton(eng::Transform& panel, HomePanel& refs) {
    eng::RectTransform& rect = eng::CreateUiElement(panel, "CupboardBtn", {0, 1}, {50, -215}, {170, 170});
    hud::Panel(rect.sceneObject(), kCounterBack);
    refs.CupboardBtn = &rect.sceneObject().AddComponent<eng::Button>();
    hud::Picture("Icon", rect.sceneObject(), {0.5f, 0.5f}, {0, 0}, {136, 136}, xp::CupboardIcon());
    refs.g_CupboardDot = &CornerDot(rect.transform());
}

// The settings button below the key counter, across from the cupboard.
void SettingsButton(eng::Transform& panel, HomePanel& refs) {
    eng::RectTransform& rect = eng::CreateUiElement(panel, "SettingsBtn", {1, 1}, {-50, -215}, {170, 170});
    hud::Panel(rect.sceneObject(), kCounterBack);
    refs.SettingsBtn = &rect.sceneObject().AddComponent<eng::Button>();
    hud::Picture("Icon", rect.sceneObject(), {0.5f, 0.5f}, {0, 0}, {120, 120}, eng::Sprites::Gear());
}

}  // namespace

eng::SceneObject& CornerDot(eng::Transform& button) {
    eng::RectTransform& dot = eng::CreateUiElement(button, "Dot", {1, 1}, {16, 16}, {64, 64});
    auto& ring = dot.sceneObject().AddComponent<eng::Image>();
    ring.sprite = eng::Sprites::Circle();
    ring.raycastTarget = false;
    auto& red = eng::CreateUiElement(dot.transform(), "Red", {0.5f, 0.5f}, {0, 0}, {48, 48}).sceneObject().AddComponent<eng::Image>();
    red.sprite = eng::Sprites::Circle();
    red.color = kDotRed;
    red.raycastTarget = false;
    dot.sceneObject().SetActive(false);
    return dot.sceneObject();
}

HomeCanvas BuildHomeCanvas(eng::Scene& scene) {
    auto& canvasObj = scene.CreateObject("HomeCanvas");
    canvasObj.AddComponent<eng::Canvas>();
    canvasObj.AddComponent<eng::RectTransform>().StretchToParent();

    auto& panelRect = scene.CreateObject("HomePanel", &canvasObj.transform()).AddComponent<eng::RectTransform>();
    panelRect.StretchToParent();
    eng::Transform& p = panelRect.transform();

    // The coin counter is child 1 of the panel: the flow re-parents it to the collection
    // screen and back to that index.
    eng::Text& keys = Counter(p, "KeyCounter", "Keys", eng::Sprites::Key(), {1, 1}, {-50, -60});
    eng::Text& coins = Counter(p, "CoinCounter", "Coins", eng::Sprites::Coin(), {0, 1}, {60, -60});

    eng::RectTransform& readyRect = eng::CreateUiElement(p, "ReadyBtn", {0.5f, 0}, {0, 170}, {640, 200});
    hud::Panel(readyRect.sceneObject(), kReady);
    auto& ready = readyRect.sceneObject().AddComponent<eng::Button>();
    eng::Text& label = Label(eng::CreateUiElement(readyRect.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {640, 200}), 96, eng::UiAlign::Center);
    Localize(label, "ready").IsUpper = true;

    // The chores' looping hand: the pin keeps it over the spot the chore names, and the hand
    // strokes about the pin with its fingertip (the picture's pivot) where a finger would rub.
    eng::RectTransform& handPin = eng::CreateUiElement(canvasObj.transform(), "HandsLoopPin", {0, 0}, {0, 0}, {0, 0});
    handPin.sceneObject().AddComponent<ScreenPin>();
    eng::SceneObject& hand = hud::Picture("HandsLoopTutorial", handPin.sceneObject(), {0.5f, 0.5f}, {0, 0}, {300, 300}, eng::Sprites::Hand()).sceneObject();
    hand.GetComponent<eng::RectTransform>()->pivot = {0.4f, 0.94f};
    hand.AddComponent<HandTutorial>();
    hand.SetActive(false);

    auto& panel = panelRect.sceneObject().AddComponent<HomePanel>();
    panel.Coins = &coins;
    panel.Keys = &keys;
    panel.ReadyBtn = &ready;
    panel.g_CoinBG = &coins.transform().parent()->sceneObject();
    panel.g_KeysBG = &keys.transform().parent()->sceneObject();
    XPBar(p, panel);
    CupboardButton(p, panel);
    SettingsButton(p, panel);
    const StoryPanel story = BuildStoryPanel(panel, canvasObj.transform());
    return {&panel, &hand, story.dialogues, story.choiceCaption};
}

}  // namespace home
