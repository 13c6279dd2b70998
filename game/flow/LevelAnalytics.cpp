#include "game/flow/LevelAnalytics.h"

#include <array>
#include <utility>

#include "engine/platform/Platform.h"

std::optional<std::string> LevelAnalytics::MilestoneToken(int levelBefore) {
    static constexpr std::array<std::pair<int, int>, 10> kMilestones{
        {{0, 1}, {4, 5}, {9, 10}, {14, 15}, {19, 20}, {24, 25}, {29, 30}, {49, 50}, {74, 75}, {99, 100}}};
    for (const auto& [before, reached] : kMilestones)
        if (before == levelBefore) return "level_Achieved_" + std::to_string(reached);
    return std::nullopt;
}

void LevelAnalytics::LogLevelComplete(int level, int levelBefore, CHORES_TASK kind) {
    eng::Analytics& analytics = *eng::Platform::Get().analytics;
    const std::string levelText = "LEVEL_" + std::to_string(level);
    analytics.LogEvent("fb_mobile_level_achieved", {{"LEVEL_COMPLETED", levelText}});
    analytics.LogEvent("LEVEL_COMPLETE_NAME", {{"level", std::string(ChoreTaskName(kind))}});
    if (std::optional<std::string> token = MilestoneToken(levelBefore)) Attribution(*token);
    if (levelBefore == 74) analytics.LogEvent("fb_mobile_search");
}

void LevelAnalytics::LogLevelFailed(CHORES_TASK kind) {
    eng::Platform::Get().analytics->LogEvent("Level_Failed", {{"level", std::string(ChoreTaskName(kind))}});
}
