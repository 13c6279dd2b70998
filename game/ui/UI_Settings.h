// UI_Settings: the settings screen. The flow needs only the rate flag so far; the screen
// itself comes with the settings issue.
#pragma once

#include "game/SavedKeys.h"
#include "game/utility/MakeSingleton.h"

class UI_Settings : public MakeSingleton<UI_Settings> {
public:
    // The rate prompt has been shown on this installation.
    static bool IsRateOpened() { return SavedKeys::IsRateOpened.Get(); }
    static void IsRateOpened(bool opened) { SavedKeys::IsRateOpened.Set(opened); }
};
