/*
 * Finds a chore kind's saved flag through its catalogue entry, with one lookup serving both the
 * read and the write.
 */
#include "game/progression/ToolUnlocks.h"

#include "game/SavedKeys.h"

std::optional<SavedKey<bool>> ToolUnlockFlag(CHORES_TASK task) {
    const ChoreTaskInfo& info = ChoreTaskInfoOf(task);
    if (!info.toolUpgrade) return std::nullopt;
    // Keyed by chore class, not by kind, so kinds of one class would share a flag.
    return SavedKeys::IsMyItemUpgraded(info.choreClass);
}

bool IsToolUnlocked(CHORES_TASK task) {
    const std::optional<SavedKey<bool>> flag = ToolUnlockFlag(task);
    return flag && flag->Get();
}

void UnlockTool(CHORES_TASK task) {
    if (const std::optional<SavedKey<bool>> flag = ToolUnlockFlag(task)) flag->Set(true);
}
