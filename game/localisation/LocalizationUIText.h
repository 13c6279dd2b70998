// LocalizationUIText: puts the text of `key`, in the current language, into the text display
// on its object, when it starts and again each time the language changes while it is active.
//
//   Localize(label, "ready").IsUpper = true;   // "READY", "ПОЕХАЛИ!", "准备好了"...
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}
class LocalizationManager;

class LocalizationUIText : public eng::Component {
public:
    std::string key;
    bool IsReplacementText = false;  // the key's text takes the place of TextToReplace in the display's own text
    std::string TextToReplace;       // what is replaced, or with IsValueReplace the value for "<x>"
    bool IsValueReplace = false;     // the key's text with TextToReplace as its "<x>"
    bool IsUpper = false;            // shown in capitals

    void OnEnable() override;
    void Start() override { RefreshText(); }
    void OnDisable() override;

    // Fills the display anew from the key.
    void RefreshText();
    std::string ReplaceValue() const;
    // The display's text as it was before the first fill, with the key's text for TextToReplace.
    // Kept from that first fill, so a later language finds TextToReplace again.
    std::string ReplacementText();

    // For texts drawn in 3D, which do not wrap by themselves: a line break after every
    // fourth space.
    static std::string InsertNewLines(std::string_view value);

private:
    std::optional<std::string> authored_;
    eng::Ref<LocalizationManager> subscribedTo_;
    eng::ListenerId listener_ = 0;
};

// Adds a LocalizationUIText for `key` to the display's object.
LocalizationUIText& Localize(eng::Text& display, std::string key);
