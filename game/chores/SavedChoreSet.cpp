/*
 * Writes a chore set as two comma-separated texts and rebuilds it from them. Load checks that the
 * entries are texts, then Read parses them and tests them against the rotation. Both steps report
 * through one string, where empty means no problem. Any problem is logged, both entries are
 * deleted and the caller gets no set. Save writes the form that SplitAtCommas takes apart, so the
 * two must change together.
 */
#include "game/chores/SavedChoreSet.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreManager.h"
#include "game/utility/SaturatingAdd.h"

namespace {

// Empty text gives no parts, which is how a set with no chore done yet reads back as zero coins.
// Otherwise empty parts are kept: "250,,100" gives three parts and "250," gives two, so the number
// check in Read can refuse them. The parts point into `text`, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// Whether `kinds` are the kinds at some position p, p + 1, ... of `rotation`, wrapping round.
bool FollowEachOther(const std::vector<CHORES_TASK>& kinds, const std::vector<CHORES_TASK>& rotation) {
    const size_t n = rotation.size();
    // Tries each start position. With a rotation of 5 and p = 4, a set of three is compared with
    // entries 4, 0 and 1. An empty rotation gives false before the modulo is reached.
    for (size_t p = 0; p < n; ++p) {
        bool all = true;
        for (size_t i = 0; i < kinds.size() && all; ++i) all = kinds[i] == rotation[(p + i) % n];
        if (all) return true;
    }
    return false;
}

// What is wrong with the saved texts, or empty when `into` now holds a set that fits `rotation`.
std::string Read(const std::string& kindsText, const std::string& coinsText, const std::vector<CHORES_TASK>& rotation,
                 SavedChoreSet& into) {
    // `into` is filled along the way, so after a problem it may hold part of a set; Load returns
    // it only when the problem is empty.
    for (std::string_view name : SplitAtCommas(kindsText)) {
        const std::optional<CHORES_TASK> kind = ChoreTaskFromName(name);
        // Appended, not "\"" + text: GCC 12 at -O3 warns falsely of overlapping copies on that.
        if (!kind || *kind == CHORES_TASK::NONE) return std::string("\"").append(name).append("\" is not a chore kind");
        if (std::find(rotation.begin(), rotation.end(), *kind) == rotation.end())
            return std::string(name) + " is no longer in the chore rotation";
        into.kinds.push_back(*kind);
    }
    if (into.kinds.size() != static_cast<size_t>(ChoreManager::kChoresPerSet))
        return std::to_string(into.kinds.size()) + " kinds, where a set has " + std::to_string(ChoreManager::kChoresPerSet);
    if (!FollowEachOther(into.kinds, rotation)) return "its kinds do not follow each other in the chore rotation";
    for (std::string_view number : SplitAtCommas(coinsText)) {
        int32_t coins = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), coins);
        // from_chars stops at the first character it can't use, so "12x" would pass as 12 without
        // the test of `end`. A number too large for int32_t sets `error`, and "-5" parses but
        // fails the sign test.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || coins < 0)
            return "coins \"" + std::string(number) + "\" are not a whole number of 0 or more";
        into.coins.push_back(coins);
    }
    // Equal counts pass: that is a finished set.
    if (into.coins.size() > into.kinds.size())
        return std::to_string(into.coins.size()) + " chores done of " + std::to_string(into.kinds.size());
    return {};
}

}  // namespace

int32_t SavedChoreSet::money() const {
    int32_t sum = 0;
    for (const int32_t c : coins) sum = SaturatingAdd(sum, c);
    return sum;
}

std::optional<SavedChoreSet> SavedChoreSet::Load(const std::vector<CHORES_TASK>& rotation) {
    // With neither entry there is nothing to report, so this returns without a log line. A single
    // entry goes on to the checks below.
    if (!SavedKeys::ChoreSetKinds.HasKey() && !SavedKeys::ChoreSetCoins.HasKey()) return std::nullopt;
    const std::string kindsText = SavedKeys::ChoreSetKinds.Get();
    const std::string coinsText = SavedKeys::ChoreSetCoins.Get();
    SavedChoreSet set;
    std::string problem;
    // Looks at the stored value itself, so an entry of another type is named by its key in the
    // log.
    for (const SavedKeys::Text* key : {&SavedKeys::ChoreSetKinds, &SavedKeys::ChoreSetCoins})
        if (const eng::PrefValue* stored = eng::World::Current().prefs().Find(key->Key()))
            if (!std::holds_alternative<std::string>(*stored)) problem = "\"" + key->Key() + "\" is not a text";
    if (problem.empty()) problem = Read(kindsText, coinsText, rotation, set);
    if (problem.empty()) return set;
    // The cuts keep the log line short however long the stored texts are.
    eng::Log("saved chore set \"" + kindsText.substr(0, 80) + "\" with coins \"" + coinsText.substr(0, 40) +
             "\" dropped: " + problem + "; a fresh set starts");
    Clear();
    return std::nullopt;
}

void SavedChoreSet::Save() const {
    std::string kindsText, coinsText;
    // Appended piece by piece: "," + text makes GCC 12 at -O3 warn falsely of overlapping copies.
    for (const CHORES_TASK kind : kinds) (kindsText.empty() ? kindsText : kindsText.append(",")).append(ChoreTaskName(kind));
    for (size_t i = 0; i < coins.size(); ++i) (i ? coinsText.append(",") : coinsText).append(std::to_string(coins[i]));
    SavedKeys::ChoreSetKinds.Set(kindsText);
    SavedKeys::ChoreSetCoins.Set(coinsText);
}

void SavedChoreSet::Clear() {
    SavedKeys::ChoreSetKinds.DeleteKey();
    SavedKeys::ChoreSetCoins.DeleteKey();
}
