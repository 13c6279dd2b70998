// PopupView: the yes / no / ok question screen. While shown each of its three buttons has one
// click listener; a click logs, clicks, pops the button and then hides the pop-up.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/BaseScreen.h"

namespace UIScreenManager {

class PopupView : public BaseScreen {
public:
    eng::Ref<eng::Text> detailText;
    eng::Ref<eng::Button> okButton;
    eng::Ref<eng::Button> yesButton;
    eng::Ref<eng::Button> noButton;

    void PrepareForInAnimation(const DataBundle& hashtable) override;
    void PrepareForOutAnimation(const DataBundle& hashtable) override;

    // Shows `content` with OK alone or with Yes and No; the title is not shown.
    void DisplayPopup(const std::string& title, const std::string& content, bool isSingleButton);
    // Shows `content` with no button.
    void DisplayInfoPopup(const std::string& title, const std::string& content);
    void HidePopup();
    void OnClose() { HidePopup(); }

    void OnOkButtonClicked();
    void OnYesButtonClicked();
    void OnNoButtonClicked();

private:
    void Clicked(const eng::Ref<eng::Button>& button, const char* clicked, const char* done);
    void ShowButtons(bool ok, bool yesNo);
};

}  // namespace UIScreenManager
