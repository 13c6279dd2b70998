// BotReport: the JSON document an autoplay run leaves behind (--report FILE), written when the
// run ends, stuck or not:
//   {"exit": "done" | "stuck", "sets": N, "coins": C, "keys": K, "level": L, "xp_level": X,
//    "missions_claimed": M, "interstitials_shown": I, "decorations": [{"item": "Clock0", "selected": true}, ...],
//    "chores": [{"kind": "EAR_HYGIENE", "set": 1, "seconds": 21.4, "skipped": false,
//                "failed": false, "progress": 1.0, "coins": 300}, ...]}
// coins, keys, level ("CURR_LEVEL"), xp_level and the decorations owned (slot and number) are
// the saved values at the end; missions_claimed counts the missions the bot claimed in this run,
// interstitials_shown the interstitial adverts the advertising SDK played.
#pragma once

#include <filesystem>
#include <string>

class AutoplayBot;

// The document for `bot`'s run, read against the current world's store.
std::string BotReportJson(const AutoplayBot& bot);
// Writes it; the error line naming the file, or empty when written.
std::string WriteBotReport(const AutoplayBot& bot, const std::filesystem::path& file);
