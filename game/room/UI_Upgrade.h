// UI_Upgrade: the room view's decorate button rule, run whenever the room view's layer shows
// and after coins were granted there: the decorate screen closes; with fewer than 100 coins,
// or while a chore is played, neither the decorate button nor the close button shows;
// otherwise the decorate button does, with the hint hand until the screen was opened once.
#pragma once

#include "engine/core/Component.h"

class UI_Upgrade : public eng::Component {
public:
    static constexpr int kCoinsToDecorate = 100;

    void OnEnable() override { CheckRoomUpgradeButton(); }
    void CheckRoomUpgradeButton();
};
