#include "content/popups/PopupPanels.h"

#include "content/hud/HudWidgets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/localisation/LocalizationUIText.h"
#include "game/popups/PopupManager.h"

namespace {

using hud::Element;

constexpr int kSortOrder = 850;  // over the game's screens, under the privacy notice and adverts
constexpr glm::vec4 kDim{0.04f, 0.05f, 0.10f, 0.65f};
constexpr glm::vec4 kCard{0.98f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kHeader{1.0f, 0.62f, 0.18f, 1.0f};
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.28f, 1.0f};
constexpr glm::vec4 kClose{0.90f, 0.36f, 0.36f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

eng::Text& Words(eng::SceneObject& box, float size, glm::vec4 colour) {
    eng::Text& text = hud::Label(box.scene(), box, "Text", size);
    text.color = colour;
    text.bestFit = true;
    text.bestFitMinSize = size * 0.5f;
    return text;
}

void OnClick(eng::SceneObject& o, void (PopupManager::*answer)()) {
    o.AddComponent<eng::Button>().onClick += [answer] { (PopupManager::Instance()->*answer)(); };
}

// A dimmed full-screen layer holding a card; the card's title strip returns its text.
eng::SceneObject& Card(eng::SceneObject& canvas, const char* name, glm::vec2 size, eng::Text*& title) {
    eng::SceneObject& layer = Element(name, canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer.GetComponent<eng::RectTransform>()->StretchToParent();
    layer.AddComponent<eng::Image>().color = kDim;  // a raycast target: the game behind stays untouched
    eng::SceneObject& card = Element("Card", layer, {0.5f, 0.5f}, {0, 0}, size);
    hud::Panel(card, kCard);
    eng::SceneObject& strip = Element("Title", card, {0.5f, 1.0f}, {0, -90}, {size.x - 60, 150});
    hud::Panel(strip, kHeader);
    title = &Words(strip, 64, kWhite);
    title->wrap = false;
    return layer;
}

void CloseCross(eng::SceneObject& layer, void (PopupManager::*answer)()) {
    eng::SceneObject& card = *layer.FindChild("Card");
    eng::SceneObject& close = Element("Close", card, {1.0f, 1.0f}, {-20, -20}, {130, 130});
    hud::Panel(close, kClose, eng::Sprites::Circle());
    hud::Picture("Cross", close, {0.5f, 0.5f}, {0, 0}, {70, 70}, eng::Sprites::Cross()).color = kWhite;
    OnClick(close, answer);
}

void OkButton(eng::SceneObject& layer, const char* labelKey, void (PopupManager::*answer)()) {
    eng::SceneObject& card = *layer.FindChild("Card");
    eng::SceneObject& ok = Element("Okay", card, {0.5f, 0.0f}, {0, 100}, {560, 160});
    hud::Panel(ok, hud::kButton);
    eng::Text& label = hud::OneLineLabel(ok.scene(), ok, 64);
    label.color = kWhite;
    Localize(label, labelKey);
    OnClick(ok, answer);
}

}  // namespace

void BuildPopups(eng::Scene& scene) {
    eng::SceneObject& canvas = scene.CreateObject("Popups");
    canvas.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    PopupManager& popups = *PopupManager::Instance();

    eng::Text* title = nullptr;
    eng::SceneObject& message = Card(canvas, "Popup", {900, 760}, title);
    popups.t_Title = title;
    eng::SceneObject& body = Element("Message", *message.FindChild("Card"), {0.5f, 0.5f}, {0, 20}, {780, 300});
    eng::Text& words = Words(body, 50, kInk);
    words.lineSpacing = 1.15f;
    popups.t_Message = &words;
    OkButton(message, "ok", &PopupManager::OkayPopup);
    CloseCross(message, &PopupManager::ClosePopup);
    popups.g_Popup = &message;
    message.SetActive(popups.IsPopupOpen());

    eng::SceneObject& coins = Card(canvas, "PopupCoins", {900, 760}, title);
    popups.notEnoughTitle = title;
    eng::SceneObject& coinCard = *coins.FindChild("Card");
    hud::Picture("Coin", coinCard, {0.5f, 0.5f}, {0, 20}, {220, 220}, eng::Sprites::Coin());
    OkButton(coins, "ok", &PopupManager::OkayCoinsPopup);
    CloseCross(coins, &PopupManager::CloseCoinsPopup);
    popups.g_PopupCoins = &coins;
    coins.SetActive(popups.IsCoinsPopupOpen());
}
