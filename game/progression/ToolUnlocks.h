// ToolUnlocks: whether the new tool of a chore kind has been won. The twelve kinds with an
// upgradable tool keep the flag "IsMyItemUpgraded_" + their chore class (the catalogue in
// CHORES_TASK.h names the class); every other kind has no new tool, so it never counts as
// unlocked and unlocking it changes nothing. The cupboard and the chores both ask here.
#pragma once

#include <optional>

#include "game/SavedKey.h"
#include "game/CHORES_TASK.h"

// The stored flag of `task`'s new tool, or empty for a kind without one.
std::optional<SavedKey<bool>> ToolUnlockFlag(CHORES_TASK task);
bool IsToolUnlocked(CHORES_TASK task);
void UnlockTool(CHORES_TASK task);
