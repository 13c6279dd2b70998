// PopupManager: the message pop-up (title, message, OK and close) and the not-enough-coins
// pop-up, whose panels content/ builds and hands over. Each show remembers its own OK and
// cancel actions. A message asked for while another is open waits its turn and shows when
// that one closes, so a flow waiting on the first one's answer still gets it.
// `shown` lists every message asked for, in order, for the tests and the autoplay bot.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/utility/MakeSingleton.h"

class PopupManager : public MakeSingleton<PopupManager> {
public:
    using Action = std::function<void()>;

    struct Popup {
        std::string title;
        std::string message;
        Action ok;
        Action cancel;
    };

    // The message pop-up.
    eng::Ref<eng::SceneObject> g_Popup;
    eng::Ref<eng::Text> t_Title;
    eng::Ref<eng::Text> t_Message;
    Action OkayCallback;
    Action CancelCallback;
    // The not-enough-coins pop-up.
    eng::Ref<eng::SceneObject> g_PopupCoins;
    eng::Ref<eng::Text> notEnoughTitle;
    Action OkayCoinsCallback;
    Action CancelCoinsCallback;

    std::vector<Popup> shown;

    void ShowPopup(std::string Title, std::string Message, Action OkayAction = nullptr, Action CancelAction = nullptr);
    void OkayPopup();
    void ClosePopup();
    bool IsPopupOpen() const { return open_; }
    size_t waiting() const { return queue_.size(); }

    void ShowPopupCoins(Action OkayAction = nullptr, Action CancelAction = nullptr);
    void OkayCoinsPopup();
    void CloseCoinsPopup();
    bool IsCoinsPopupOpen() const { return coinsOpen_; }

private:
    void Open(Popup popup);
    void Hide();
    void ShowNext();

    bool open_ = false;
    bool coinsOpen_ = false;
    std::deque<Popup> queue_;  // asked for while one was open, oldest first
};
