/*
 * Builds two pop-ups on a canvas of their own and hands their parts to the PopupManager. Frame
 * makes what they share, a card with an OK button and a cross, and ties each button to a method of
 * the manager; BuildPopups adds the message or the coin. The manager decides whether a pop-up is
 * open, and the panels follow it.
 */
#include "content/popups/PopupPanels.h"

#include "content/common/DialogCard.h"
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
constexpr glm::vec4 kHeader{1.0f, 0.62f, 0.18f, 1.0f};
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.28f, 1.0f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

void OnClick(eng::SceneObject& o, void (PopupManager::*answer)()) {
    // The button keeps only the method and asks for the manager at each press, so no pointer to it
    // is held in between.
    o.AddComponent<eng::Button>().onClick += [answer] { (PopupManager::Instance()->*answer)(); };
}

// A pop-up's frame with OK at the foot of its card; OK and the cross give the two answers.
DialogCard Frame(eng::SceneObject& canvas, const char* name, void (PopupManager::*okay)(), void (PopupManager::*close)()) {
    const DialogCard frame = BuildDialogCard(canvas, name, {900, 760}, kHeader);
    eng::SceneObject& ok = Element("Okay", *frame.card, {0.5f, 0.0f}, {0, 100}, {560, 160});
    hud::Panel(ok, hud::kButton);
    // The label is made as a child of OK, so it moves and hides with the button.
    eng::Text& label = hud::OneLineLabel(ok.scene(), ok, 64);
    label.color = kWhite;
    Localize(label, "ok");
    OnClick(ok, okay);
    OnClick(*frame.close, close);
    return frame;
}

}  // namespace

void BuildPopups(eng::Scene& scene) {
    eng::SceneObject& canvas = scene.CreateObject("Popups");
    canvas.AddComponent<eng::Canvas>().sortOrder = kSortOrder;
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    PopupManager& popups = *PopupManager::Instance();

    const DialogCard message = Frame(canvas, "Popup", &PopupManager::OkayPopup, &PopupManager::ClosePopup);
    popups.t_Title = message.title;
    eng::SceneObject& body = Element("Message", *message.card, {0.5f, 0.5f}, {0, 20}, {780, 300});
    eng::Text& words = hud::FittedLabel(body, 50, kInk);
    words.lineSpacing = 1.15f;
    popups.t_Message = &words;
    popups.g_Popup = message.layer;
    // Taken from the manager, not simply set to false, so a pop-up that was opened before its
    // panel existed shows at once.
    message.layer->SetActive(popups.IsPopupOpen());

    const DialogCard coins = Frame(canvas, "PopupCoins", &PopupManager::OkayCoinsPopup, &PopupManager::CloseCoinsPopup);
    // Only the title is handed over, as this pop-up shows a fixed picture where the other has its
    // message.
    popups.notEnoughTitle = coins.title;
    hud::Picture("Coin", *coins.card, {0.5f, 0.5f}, {0, 20}, {220, 220}, eng::Sprites::Coin());
    popups.g_PopupCoins = coins.layer;
    coins.layer->SetActive(popups.IsCoinsPopupOpen());
}
