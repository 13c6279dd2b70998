// UIManagerExtension: shows or hides one screen on its own, without a switch: the screen is
// prepared and run with no data and nothing to call afterwards.
#pragma once

#include "game/ui/screens/UScreen.h"

namespace UIScreenManager {

class UIManagerExtension {
public:
    static void Display(UScreen& screen) {
        screen.PrepareForInAnimation({});
        screen.RunScreenInAnimation({}, nullptr);
    }
    static void Hide(UScreen& screen) {
        screen.PrepareForOutAnimation({});
        screen.RunScreenOutAnimation({}, nullptr);
    }
};

}  // namespace UIScreenManager
