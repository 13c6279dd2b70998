#include "app/BotReport.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "game/SavedKeys.h"

std::string BotReportJson(const AutoplayBot& bot) {
    nlohmann::ordered_json chores = nlohmann::ordered_json::array();
    for (const BotChoreRecord& r : bot.chores()) {
        chores.push_back({{"kind", std::string(ChoreTaskName(r.kind))},
                          {"set", r.set},
                          {"seconds", std::round(r.seconds * 100.0) / 100.0},
                          {"skipped", r.skipped},
                          {"failed", r.failed},
                          {"progress", std::round(r.progress * 1000.0) / 1000.0},
                          {"coins", r.coins}});
    }
    const nlohmann::ordered_json report = {{"exit", bot.finished() ? "done" : "stuck"},
                                           {"sets", bot.setsDone()},
                                           {"coins", SavedKeys::Money.Get()},
                                           {"keys", SavedKeys::Keys.Get()},
                                           {"level", SavedKeys::CurrLevel.Get()},
                                           {"xp_level", SavedKeys::CurrentXPLevel.Get()},
                                           {"missions_claimed", bot.missionsClaimed()},
                                           {"chores", std::move(chores)}};
    return report.dump() + "\n";
}

std::string WriteBotReport(const AutoplayBot& bot, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << BotReportJson(bot);
    out.close();
    if (!out) return "could not write the report " + file.string();
    return {};
}
