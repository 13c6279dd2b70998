/*
 * Turns the text settings into numbers at the moment they are asked for. The parsers tell three
 * outcomes apart: a usable value, nothing said, and a malformed text. The readers then fall back
 * to a default range, or to an empty result for the keys, and log only in the malformed case.
 * Nothing is cached, so a changed text takes effect at the next read, and a malformed one is
 * logged again at each read.
 */
#include "game/settings/RemoteVariables.h"

#include <charconv>
#include <vector>

#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The whole trimmed text must be one int: "12x", "+3", an empty text and a number too big for int
// all give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    text = eng::TrimSpaces(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

RemoteVariables::Range ReadRange(std::string_view setting, std::string_view text, RemoteVariables::Range fallback) {
    const RemoteVariables::Parsed<RemoteVariables::Range> parsed = RemoteVariables::ParseRange(text);
    if (parsed.malformed)
        eng::Log(std::string(setting) + " \"" + std::string(text) + "\" is not a range min,max with 1 <= min <= max <= " + std::to_string(RemoteVariables::kMaxMultiplier) + "; using " +
                 std::to_string(fallback.min) + "," + std::to_string(fallback.max));
    return parsed.value.value_or(fallback);
}

}  // namespace

// The span counts both ends: for 3..5 the draw is over 0, 1 and 2, hence the + 1.
int RemoteVariables::Range::Draw(eng::Random& random) const { return min + random.Range(0, max - min + 1); }

// Splits at the commas and reads the first two parts; further parts are ignored, so "2,4,9" gives
// 2..4.
RemoteVariables::Parsed<RemoteVariables::Range> RemoteVariables::ParseRange(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // "" and "7" have a single part and count as nothing said, while "," has two empty parts and
    // is malformed below.
    if (parts.size() < 2) return {};
    const std::optional<int> min = WholeNumber(parts[0]), max = WholeNumber(parts[1]);
    if (!min || !max || *min < 1 || *min > *max || *max > kMaxMultiplier) return {std::nullopt, true};
    return {Range{*min, *max}, false};
}

RemoteVariables::Parsed<int> RemoteVariables::ParseKeys(std::string_view text) {
    // Tested before any trimming: a text of spaces alone goes on and comes out malformed, not as
    // nothing said.
    if (text.empty()) return {};
    const std::optional<int> keys = WholeNumber(text);
    if (!keys || *keys < 1 || *keys > kMaxKeys) return {std::nullopt, true};
    return {*keys, false};
}

RemoteVariables::Range RemoteVariables::PleaseMomRange() const {
    return ReadRange("PleaseMomMultiplier", PleaseMomMultiplier, kPleaseMomDefault);
}

RemoteVariables::Range RemoteVariables::GiftRewardsRange() const {
    return ReadRange("GiftRewardsMultiplier", GiftRewardsMultiplier, kGiftRewardsDefault);
}

std::optional<int> RemoteVariables::MoreKeysByVideo() const {
    const Parsed<int> parsed = ParseKeys(GetMoreKeys);
    if (parsed.malformed) eng::Log("GetMoreKeys \"" + GetMoreKeys + "\" is not a whole number of keys from 1 to " + std::to_string(RemoteVariables::kMaxKeys) + "; the key screen keeps its own");
    return parsed.value;
}
