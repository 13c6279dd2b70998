/*
 * Copies one kind's reward range and failure rule onto a chore, replacing the values it had.
 */
#include "game/chores/ChoreSettings.h"

#include "game/chores/ChoreAbstractClass.h"

void ChoreSettings::ApplyTo(ChoreAbstractClass& chore) const {
    chore.MinimumRewardCoins = MinimumRewardCoins;
    chore.MaximumRewardCoins = MaximumRewardCoins;
    chore.FailType = FailType;
    chore.FailNumberOfMistakes = FailNumberOfMistakes;
}
