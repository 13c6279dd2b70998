// HapticTouchManager: the short vibration ticks of touches, placements, milestones and
// rewards. Static, so any code can tick without a reference; a tick is dropped while the
// player has haptics off or a rewarded advert is on screen. Safe to call every frame.
#pragma once

#include "engine/core/Component.h"

class HapticTouchManager : public eng::Component {
public:
    static inline bool haptic = true;  // the player's "Haptics" setting

    static void HapticButton();       // selection
    static void HapticSuccess();      // success
    static void LightHapticTouch();   // light impact
    static void MediumHapticTouch();  // medium impact: the standard chore tick
    static void HeavyHapticTouch();   // heavy impact
    // For buttons bound in a scene: the same as HapticButton.
    void PlayButton() { HapticButton(); }
    // Only ever logged by the settings screen; the package does not tell.
    static bool IsHapticAvailable() { return false; }
    // Reads "Haptics" into `haptic` (start-up and every toggle).
    static void ApplyHapticSetting();
};
