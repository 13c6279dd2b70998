// ChoreSettings: the tunables of one chore kind that the chore rotation data sets on every
// fresh copy of the kind's template: its coin rewards and how it can be failed.
#pragma once

#include "game/chores/ChoreFailType.h"

class ChoreAbstractClass;

struct ChoreSettings {
    int MinimumRewardCoins = 100;
    int MaximumRewardCoins = 300;
    ChoreFailType FailType = ChoreFailType::None;
    int FailNumberOfMistakes = 3;

    void ApplyTo(ChoreAbstractClass& chore) const;
    friend bool operator==(const ChoreSettings&, const ChoreSettings&) = default;
};
