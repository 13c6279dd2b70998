/*
 * Keeps one display filled with its key's text. OnEnable subscribes to the manager's
 * RefreshAllText and OnDisable unsubscribes; Start and each raise of that event run RefreshText,
 * which builds the text in one of three ways and writes it to the eng::Text on the same object.
 * The manager must exist before a display is enabled, as OnEnable uses it unchecked.
 */
#include "game/localisation/LocalizationUIText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UpperCase.h"
#include "game/localisation/LocalizationManager.h"
#include "game/localisation/ReplaceAll.h"

void LocalizationUIText::OnEnable() {
    LocalizationManager* manager = LocalizationManager::Instance();
    subscribedTo_ = manager;
    const eng::Ref<LocalizationUIText> self(this);
    listener_ = manager->RefreshAllText.Add([self] {
        if (LocalizationUIText* display = self.Get()) display->RefreshText();
    });
}

void LocalizationUIText::OnDisable() {
    // Unsubscribes from the very manager OnEnable used, whatever Instance() would return by now.
    if (LocalizationManager* manager = subscribedTo_.Get()) manager->RefreshAllText.Remove(listener_);
    subscribedTo_ = nullptr;
}

void LocalizationUIText::RefreshText() {
    eng::Text* display = GetComponent<eng::Text>();
    if (!display) return;
    // IsValueReplace wins when both flags are set. Capitals are made last, so a value put into the
    // text is raised too.
    std::string text = IsValueReplace      ? ReplaceValue()
                       : IsReplacementText ? ReplacementText()
                                           : LocalizationManager::Instance()->GetText(key);
    display->text = IsUpper ? eng::ToUpper(text) : std::move(text);
}

std::string LocalizationUIText::ReplaceValue() const { return LocalizationManager::Instance()->GetText(key, TextToReplace); }

std::string LocalizationUIText::ReplacementText() {
    if (!authored_) {
        const eng::Text* display = GetComponent<eng::Text>();
        authored_ = display ? display->text : std::string();
    }
    return ReplaceAll(*authored_, TextToReplace, LocalizationManager::Instance()->GetText(key));
}

std::string LocalizationUIText::InsertNewLines(std::string_view value) {
    std::string out;
    int spaces = 0;
    for (const char c : value) {
        out.push_back(c);
        // The space stays and the break follows it: "a b c d e" breaks just before the "e".
        if (c == ' ' && ++spaces % 4 == 0) out.push_back('\n');
    }
    return out;
}

LocalizationUIText& Localize(eng::Text& display, std::string key) {
    LocalizationUIText& localized = display.sceneObject().AddComponent<LocalizationUIText>();
    localized.key = std::move(key);
    return localized;
}
