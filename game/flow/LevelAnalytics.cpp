/*
 * Turns the end of a chore into analytics events: a win goes to both the Facebook and the Adjust
 * integration, a loss to Facebook alone. The kind played travels as the "level" parameter, while
 * the level number goes into the "LEVEL_" event name.
 */
#include "game/flow/LevelAnalytics.h"

#include <array>
#include <utility>

#include "game/analytics/ADJUST_EVENT_TOKENS.h"
#include "game/analytics/AdjustIntegration.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"

std::optional<std::string> LevelAnalytics::MilestoneToken(int levelBefore) {
    static constexpr std::array<std::pair<int, int>, 10> kMilestones{
        {{0, 1}, {4, 5}, {9, 10}, {14, 15}, {19, 20}, {24, 25}, {29, 30}, {49, 50}, {74, 75}, {99, 100}}};
    // The match is exact on the level the chore was played at, so 9 gives "level_Achieved_10"
    // while 10 gives nothing.
    for (const auto& [before, reached] : kMilestones)
        if (before == levelBefore) return "level_Achieved_" + std::to_string(reached);
    return std::nullopt;
}

void LevelAnalytics::LogLevelComplete(int level, int levelBefore, CHORES_TASK kind) {
    FacebookAnalyticsIntegration& social = *FacebookAnalyticsIntegration::Instance();
    AdjustIntegration& attribution = *AdjustIntegration::Instance();
    const std::string_view name = ChoreTaskName(kind);
    social.LogLevelCompleteEvent("LEVEL_" + std::to_string(level));
    social.LogEvent("LEVEL_COMPLETE_NAME", "level", name);
    attribution.LogEvent(ADJUST_EVENT_TOKENS::LEVEL_COMPLETE_NAME, "level", name);
    if (const std::optional<std::string> milestone = MilestoneToken(levelBefore))
        attribution.LogEvent(ADJUST_EVENT_TOKENS::Named(*milestone).value_or(""));
    // 74 is also in the milestone table, so that finish sends the "level_Achieved_75" token as
    // well as this event.
    if (levelBefore == 74) social.LogEvent("fb_mobile_search");
}

void LevelAnalytics::LogLevelFailed(CHORES_TASK kind) {
    FacebookAnalyticsIntegration::Instance()->LogEvent("Level_Failed", "level", ChoreTaskName(kind));
}
