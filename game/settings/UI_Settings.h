// UI_Settings: the settings screen's stored state. The flow reads and sets the rate flag
// through it; the screen draws nothing yet.
#pragma once

#include "game/SavedKeys.h"
#include "game/utility/MakeSingleton.h"

class UI_Settings : public MakeSingleton<UI_Settings> {
public:
    // The rate prompt has been shown on this installation.
    static bool IsRateOpened() { return SavedKeys::IsRateOpened.Get(); }
    static void IsRateOpened(bool opened) { SavedKeys::IsRateOpened.Set(opened); }
};
