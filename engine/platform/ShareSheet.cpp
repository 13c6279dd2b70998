// The desktop share sheet: the clipboard and a toast.
#include "engine/platform/ShareSheet.h"

#include "engine/core/Log.h"

namespace eng {

// A clipboard has nowhere to put a title, so only the text goes.
void ClipboardShareSheet::Share(std::string_view /*title*/, std::string_view text) {
    if (!clipboard_->SetText(std::string(text))) {
        Log("share: could not copy the text to the clipboard");
        return;  // no toast: telling the player it was copied would be a lie
    }
    onToast.Raise(copiedMessage);
}

}  // namespace eng
