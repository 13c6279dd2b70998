// XPManager: experience levels. What the chore loop needs of it for now: the gain of a set
// by level, and the XP screen, which for the moment is a stand-in that closes itself the way
// the real screen does when left alone and hands back to GameManager.FinishChoreButton.
#pragma once

#include <vector>

#include "game/SavedKeys.h"
#include "game/utility/MakeSingleton.h"

class XPManager : public MakeSingleton<XPManager> {
public:
    static constexpr float kScreenSeconds = 15.0f;  // the screen closes itself when untouched

    std::vector<int> XPIncreaseValues{40, 30, 20};  // gain at XP level 1, 2, 3 and above

    int CurrentXPLevel() const { return SavedKeys::CurrentXPLevel.Get(); }
    // The gain for the current level.
    int SetGain() const;
    // Opens the XP screen for `gain`; it closes after kScreenSeconds without an advert watched.
    void OpenXPScreen(int gain);
    // The home panel's XP bar.
    void SetHomeScreenBar(bool /*animate*/) { ++homeBarRefreshes; }

    int lastGain = 0;
    int homeBarRefreshes = 0;
};
