/*
 * Tests the desktop share sheet, which copies the shared text to a clipboard and raises a toast
 * when that worked. The clipboard double reports success or refusal as told, and the toasts are
 * collected for comparison.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/ShareSheet.h"

namespace {

struct TestClipboard : eng::Clipboard {
    TestClipboard(std::string& into, bool works) : text(into), works(works) {}
    bool SetText(const std::string& t) override {
        if (works) text = t;
        return works;
    }
    // A reference into DesktopShare, because the clipboard object itself is handed over to the
    // sheet and the test still needs to read the text.
    std::string& text;
    bool works;
};

// A desktop share sheet over a clipboard that works or not, with its toasts collected.
struct DesktopShare {
    explicit DesktopShare(bool clipboardWorks)
        : sheet(std::make_unique<TestClipboard>(clipboard, clipboardWorks)) {
        // Captures this, so a DesktopShare must stay where it was built.
        sheet.onToast += [this](std::string message) { toasts.push_back(message); };
    }
    std::string clipboard;
    eng::ClipboardShareSheet sheet;
    std::vector<std::string> toasts;
};

}  // namespace

TEST(ShareSheet, DesktopPutsTheTextOnTheClipboardAndSaysSo) {
    DesktopShare share(true);
    share.sheet.Share("Scrubbo", "My room is spotless!\nCome and help: https://example.org");
    // Only the text is copied, line break included; the title "Scrubbo" is left out.
    EXPECT_EQ(share.clipboard, "My room is spotless!\nCome and help: https://example.org");
    EXPECT_EQ(share.toasts, std::vector<std::string>{"Copied to the clipboard"});
}

TEST(ShareSheet, NoToastWhenTheClipboardRefuses) {
    eng::LogCapture log;
    DesktopShare share(false);
    share.sheet.Share("Scrubbo", "hello");
    EXPECT_TRUE(share.toasts.empty());
    EXPECT_EQ(log.Count("could not copy"), 1);
}
