/*
 * Turns a bot run into one line of JSON and writes it to a file. The chores and the end state come
 * from the bot, while balances, levels and decorations are read from the current world's saved
 * values, so that world must still exist when the report is built. The writer replaces whatever
 * the file held and hands back an error text, empty on success.
 */
#include "app/BotReport.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "game/SavedKeys.h"

std::string BotReportJson(const AutoplayBot& bot) {
    nlohmann::ordered_json chores = nlohmann::ordered_json::array();
    for (const BotChoreRecord& r : bot.chores()) {
        // Seconds keep two decimals and progress three: 12.3456 s becomes 1234.56, rounds to 1235
        // and is written as 12.35.
        chores.push_back({{"kind", std::string(ChoreTaskName(r.kind))},
                          {"set", r.set},
                          {"seconds", std::round(r.seconds * 100.0) / 100.0},
                          {"skipped", r.skipped},
                          {"failed", r.failed},
                          {"progress", std::round(r.progress * 1000.0) / 1000.0},
                          {"coins", r.coins}});
    }
    // The room decorations owned, by slot and number ("Clock0"), and whether each is the one shown.
    nlohmann::ordered_json decorations = nlohmann::ordered_json::array();
    const std::string owned = SavedKeys::IsUnlocked.Prefix();
    // Walks every saved value, since owned items are known only by their key prefix. The type is
    // tested before std::get, which would throw on a value of another type.
    for (const auto& [key, value] : eng::World::Current().prefs().Values())
        if (key.starts_with(owned) && std::holds_alternative<int32_t>(value) && std::get<int32_t>(value) != 0) {
            const std::string item = key.substr(owned.size());
            // The same suffix under the other prefix tells whether this item is selected.
            const bool selected = eng::World::Current().prefs().GetInt(SavedKeys::IsSelected.Prefix() + item) != 0;
            decorations.push_back({{"item", item}, {"selected", selected}});
        }
    // Interstitials that really played, as the advertising SDK counts them.
    const auto* sdk = dynamic_cast<const eng::SimulatedAds*>(eng::Platform::Of(eng::World::Current()).ads.get());
    // The cast gives null for any other ads implementation, and the count is then 0.
    const int interstitials = sdk ? sdk->shown(eng::AdFormat::Interstitial) : 0;
    // The ordered type keeps the fields in the order written here. Both lists are moved in, so
    // they must not be used after this.
    const nlohmann::ordered_json report = {{"exit", bot.finished() ? "done" : "stuck"},
                                           {"sets", bot.setsDone()},
                                           {"coins", SavedKeys::Money.Get()},
                                           {"keys", SavedKeys::Keys.Get()},
                                           {"level", SavedKeys::CurrLevel.Get()},
                                           {"xp_level", SavedKeys::CurrentXPLevel.Get()},
                                           {"missions_claimed", bot.missionsClaimed()},
                                           {"interstitials_shown", interstitials},
                                           {"decorations", std::move(decorations)},
                                           {"chores", std::move(chores)}};
    return report.dump() + "\n";
}

std::string WriteBotReport(const AutoplayBot& bot, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << BotReportJson(bot);
    // Closing flushes the buffer, so a late write error shows in the test below, as does a failed
    // open.
    out.close();
    if (!out) return "could not write the report " + file.string();
    return {};
}
