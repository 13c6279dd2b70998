// PopupManager: the small message box (title, message, an OK action). It keeps what it was
// asked to show and runs OK when told, so flows that end in a pop-up can be played and read
// back; it draws no panel of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/utility/MakeSingleton.h"

class PopupManager : public MakeSingleton<PopupManager> {
public:
    struct Popup {
        std::string title;
        std::string message;
        std::function<void()> ok;
    };

    void ShowPopup(std::string title, std::string message, std::function<void()> ok = nullptr) {
        shown.push_back({std::move(title), std::move(message), std::move(ok)});
    }

    std::vector<Popup> shown;
};
