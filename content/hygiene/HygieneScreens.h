// HygieneScreens: the hygiene meter's pieces, built in code and handed to HygieneManager: the
// home panel's widget (the hygiene button with its meter and percentage, the floating
// "already clean" message and the hand that points at the button) and the result screen
// after a hygiene task (its meter, the get-more button for a video and no-thanks).
#pragma once

#include "engine/core/Scene.h"

class HomePanel;
class HygieneManager;
namespace eng {
class Button;
}  // namespace eng

namespace hygiene {

struct HygieneScreens {
    HygieneManager* manager;
    eng::Button* button;  // the hygiene button on the home panel; null without a panel
};

// The widget goes on `panel` (none: no widget), the screen on a canvas of its own.
HygieneScreens BuildHygieneScreens(eng::Scene& scene, HomePanel* panel);

}  // namespace hygiene
