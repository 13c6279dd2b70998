/*
 * Shows one message at a time and runs a separate coins pop-up with its own flag and actions. A
 * message asked for while nothing is open goes straight to Open; otherwise it joins the queue.
 * Either answer hides the panel, runs the matching action if there is one, then lets ShowNext open
 * the oldest waiting message. The coins pop-up has no queue.
 */
#include "game/popups/PopupManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UpperCase.h"
#include "game/localisation/LocalizationManager.h"

void PopupManager::ShowPopup(std::string Title, std::string Message, Action OkayAction, Action CancelAction) {
    Popup popup{std::move(Title), std::move(Message), std::move(OkayAction), std::move(CancelAction)};
    // Copied before the moves below, so the record keeps its own texts and actions.
    shown.push_back(popup);
    if (open_) queue_.push_back(std::move(popup));
    else Open(std::move(popup));
}

void PopupManager::Open(Popup popup) {
    if (t_Title) t_Title->text = popup.title;
    if (t_Message) t_Message->text = popup.message;
    OkayCallback = std::move(popup.ok);
    CancelCallback = std::move(popup.cancel);
    open_ = true;
    if (g_Popup) g_Popup->SetActive(true);
}

void PopupManager::Hide() {
    open_ = false;
    if (g_Popup) g_Popup->SetActive(false);
}

void PopupManager::ShowNext() {
    if (open_ || queue_.empty()) return;  // an action may already have opened another
    Popup next = std::move(queue_.front());
    queue_.pop_front();
    Open(std::move(next));
}

void PopupManager::OkayPopup() {
    if (!open_) return;  // a second tap on a closing pop-up answers nothing
    // Hidden before the action runs, so an action that calls ShowPopup opens its message directly
    // and ShowNext then leaves the queue alone.
    Hide();
    // Moved to a local first, because the action may open another pop-up and overwrite
    // OkayCallback while it is running.
    const Action ok = std::move(OkayCallback);
    OkayCallback = nullptr;
    if (ok) ok();
    ShowNext();
}

void PopupManager::ClosePopup() {
    if (!open_) return;
    Hide();
    OkayCallback = nullptr;
    const Action cancel = std::move(CancelCallback);
    CancelCallback = nullptr;
    if (cancel) cancel();
    ShowNext();
}

void PopupManager::ShowPopupCoins(Action OkayAction, Action CancelAction) {
    const LocalizationManager& texts = *LocalizationManager::Instance();
    if (notEnoughTitle) notEnoughTitle->text = eng::ToUpper(texts.GetText("not_enough", texts.GetText("coins"))) + "?";
    // A request made while this pop-up is open replaces the earlier actions, which then never run.
    OkayCoinsCallback = std::move(OkayAction);
    CancelCoinsCallback = std::move(CancelAction);
    coinsOpen_ = true;
    if (g_PopupCoins) g_PopupCoins->SetActive(true);
}

void PopupManager::OkayCoinsPopup() {
    if (!coinsOpen_) return;
    coinsOpen_ = false;
    if (g_PopupCoins) g_PopupCoins->SetActive(false);
    const Action ok = std::move(OkayCoinsCallback);
    OkayCoinsCallback = nullptr;
    CancelCoinsCallback = nullptr;
    if (ok) ok();
}

void PopupManager::CloseCoinsPopup() {
    if (!coinsOpen_) return;
    coinsOpen_ = false;
    if (g_PopupCoins) g_PopupCoins->SetActive(false);
    OkayCoinsCallback = nullptr;
    const Action cancel = std::move(CancelCoinsCallback);
    CancelCoinsCallback = nullptr;
    if (cancel) cancel();
}
