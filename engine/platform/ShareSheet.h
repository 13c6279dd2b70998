// ShareSheet: hands a line of text to the system's "share with..." sheet. Desktops have no such
// sheet, so there the text goes to the clipboard and the game shows a short toast instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // `title` heads the sheet where the platform shows one.
    virtual void Share(std::string_view title, std::string_view text) = 0;

    // A short message for the game to show when the platform has no visible answer of its own.
    Event<std::string> onToast;
};

// Where the desktop share sheet puts the text; the SDL backend provides the real one.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& text) = 0;
};

class ClipboardShareSheet final : public ShareSheet {
public:
    explicit ClipboardShareSheet(std::unique_ptr<Clipboard> clipboard) : clipboard_(std::move(clipboard)) {}
    void Share(std::string_view title, std::string_view text) override;

    // The toast text; the game swaps in its translation.
    std::string copiedMessage = "Copied to the clipboard";

private:
    std::unique_ptr<Clipboard> clipboard_;
};

class FakeShareSheet final : public ShareSheet {
public:
    struct Shared {
        std::string title;
        std::string text;
    };
    void Share(std::string_view title, std::string_view text) override {
        shared.push_back({std::string(title), std::string(text)});
    }

    std::vector<Shared> shared;
};

}  // namespace eng
