// LevelAnalytics: what a finished chore reports. Every finish sends the level reached and the
// kind played; the first levels and round numbers are milestones with an attribution token.
#pragma once

#include <optional>
#include <string>

#include "game/CHORES_TASK.h"

struct LevelAnalytics {
    // The milestone's name among the attribution tokens for a finish made from `levelBefore`
    // (0 -> "level_Achieved_1", 4 -> "_5", ... 99 -> "_100"), or none between milestones.
    static std::optional<std::string> MilestoneToken(int levelBefore);
    // `level` is the level now; `levelBefore` the one the chore was played at.
    static void LogLevelComplete(int level, int levelBefore, CHORES_TASK kind);
    // A chore of kind `kind` was lost.
    static void LogLevelFailed(CHORES_TASK kind);
};
