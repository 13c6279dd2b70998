#include "content/home/HomePanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalizationUIText.h"

namespace home {
namespace {

constexpr glm::vec4 kCounterBack{0.20f, 0.16f, 0.30f, 0.55f};
constexpr glm::vec4 kReady{0.36f, 0.78f, 0.36f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec2 kCounterSize{380, 130};

eng::Image& Panel(eng::RectTransform& rt, glm::vec4 color) {
    auto& image = rt.sceneObject().AddComponent<eng::Image>();
    image.sprite = eng::Sprites::RoundedPanel();
    image.type = eng::Image::Type::Sliced;
    image.color = color;
    return image;
}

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
    Panel(bar, kCounterBack).raycastTarget = false;
    auto& image = eng::CreateUiElement(bar.transform(), "Icon", {0, 0.5f}, {-10, 0}, {150, 150}).sceneObject().AddComponent<eng::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return Label(eng::CreateUiElement(bar.transform(), textName, {1, 0.5f}, {-30, 0}, {220, 120}), 72, eng::UiAlign::Right);
}

}  // namespace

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
    Panel(readyRect, kReady);
    auto& ready = readyRect.sceneObject().AddComponent<eng::Button>();
    eng::Text& label = Label(eng::CreateUiElement(readyRect.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {640, 200}), 96, eng::UiAlign::Center);
    Localize(label, "ready").IsUpper = true;

    auto& hand = eng::CreateUiElement(canvasObj.transform(), "HandsLoopTutorial", {0.5f, 0.5f}, {0, 0}, {220, 220}).sceneObject();
    auto& handImage = hand.AddComponent<eng::Image>();
    handImage.sprite = eng::Sprites::Hand();
    handImage.preserveAspect = true;
    handImage.raycastTarget = false;
    hand.SetActive(false);

    auto& panel = panelRect.sceneObject().AddComponent<HomePanel>();
    panel.Coins = &coins;
    panel.Keys = &keys;
    panel.ReadyBtn = &ready;
    panel.g_CoinBG = &coins.transform().parent()->sceneObject();
    panel.g_KeysBG = &keys.transform().parent()->sceneObject();
    return {&panel, &hand};
}

}  // namespace home
