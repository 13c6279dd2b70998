/*
 * Shows a text pop-up with an OK button, a yes/no pair or no button, and closes it after a press.
 * The display calls go through UIManagerExtension and then set the buttons and the text; the
 * listeners are bound in PrepareForInAnimation and taken off in PrepareForOutAnimation. All three
 * buttons end in Clicked, which leads to HidePopup.
 */
#include "game/ui/screens/PopupView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/sound/SoundController.h"
#include "game/ui/screens/UIManagerExtension.h"
#include "game/utility/EffectsUtil.h"

namespace UIScreenManager {
namespace {

constexpr float kPressSeconds = 0.2f;

void Show(const eng::Ref<eng::Button>& button, bool on) {
    if (button) button->sceneObject().SetActive(on);
}

}  // namespace

void PopupView::PrepareForInAnimation(const DataBundle&) {
    // Exactly one listener each, however often the pop-up is shown.
    for (const eng::Ref<eng::Button>* b : {&okButton, &yesButton, &noButton})
        if (*b) (*b)->onClick.RemoveAll(this);
    // The listeners hold a Ref and are tagged with this pop-up, the tag that RemoveAll uses to
    // find them.
    const eng::Ref<PopupView> self(this);
    if (okButton) okButton->onClick.Add([self] { if (PopupView* v = self.Get()) v->OnOkButtonClicked(); }, this);
    if (yesButton) yesButton->onClick.Add([self] { if (PopupView* v = self.Get()) v->OnYesButtonClicked(); }, this);
    if (noButton) noButton->onClick.Add([self] { if (PopupView* v = self.Get()) v->OnNoButtonClicked(); }, this);
}

void PopupView::PrepareForOutAnimation(const DataBundle&) {
    for (const eng::Ref<eng::Button>* b : {&okButton, &yesButton, &noButton})
        if (*b) (*b)->onClick.RemoveAll(this);
}

void PopupView::ShowButtons(bool ok, bool yesNo) {
    Show(okButton, ok);
    Show(yesButton, yesNo);
    Show(noButton, yesNo);
}

void PopupView::DisplayPopup(const std::string&, const std::string& content, bool isSingleButton) {
    UIManagerExtension::Display(*this);
    ShowButtons(false, false);
    // One choice drives both groups: true gives OK alone, false gives yes and no.
    ShowButtons(isSingleButton, !isSingleButton);
    if (detailText) detailText->text = content;
}

// With all three buttons hidden, the player has no button here to close it, so the caller has to
// use HidePopup.
void PopupView::DisplayInfoPopup(const std::string&, const std::string& content) {
    UIManagerExtension::Display(*this);
    ShowButtons(false, false);
    if (detailText) detailText->text = content;
}

void PopupView::HidePopup() {
    UIManagerExtension::Hide(*this);
    ShowButtons(false, false);
}

// Logs and sounds the press at once, but leaves the hiding to finish, which is handed to the 0.2 s
// press effect so that the effect can be seen. The effect is applied to the button's parent; with
// no button or no parent, finish runs straight away.
void PopupView::Clicked(const eng::Ref<eng::Button>& button, const char* clicked, const char* done) {
    eng::LogDebug(clicked);
    SoundController::PlaySound(SoundController::ButtonClick);
    const eng::Ref<PopupView> self(this);
    // Copied into a string because finish may run after this call has returned.
    const std::string doneLine = done;
    auto finish = [self, doneLine] {
        eng::LogDebug(doneLine);
        if (PopupView* v = self.Get()) v->HidePopup();
    };
    eng::Transform* parent = button ? button->transform().parent() : nullptr;
    if (parent) EffectsUtil::ButtonClickEffect(*parent, std::move(finish), kPressSeconds);
    else finish();
}

void PopupView::OnOkButtonClicked() { Clicked(okButton, "Ok Button Clicked...!!!", "OK Button Action"); }
void PopupView::OnYesButtonClicked() { Clicked(yesButton, "Yes Button Clicked...!!!", "YES Button Action"); }
void PopupView::OnNoButtonClicked() { Clicked(noButton, "No Button Clicked...!!!", "NO Button Action"); }

}  // namespace UIScreenManager
