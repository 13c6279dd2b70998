/*
 * Writes settings from JSON into a RemoteVariables, through a working copy that is copied back
 * only once its values have passed their checks. The data file and the remote settings share the
 * same per-setting check, Assign, and differ in how they treat a problem: the file loader returns
 * an error line and applies nothing, while a remote setting is logged and skipped without
 * affecting the others. The text rules come from RemoteVariables' own parsers, so what is accepted
 * here is also readable there.
 */
#include "game/settings/RemoteVariablesJson.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PublisherServices.h"
#include "game/settings/RemoteVariables.h"
#include "game/utility/DataFile.h"
#include "game/utility/DataJson.h"

namespace {

using nlohmann::json;

// The names that are handed out for fetching and accepted from remote. A new setting needs its
// name here, a branch in Assign, and a field in Values that the constructor and CopyTo both carry.
constexpr std::array<std::string_view, 6> kNames{"PleaseMomMultiplier", "GiftRewardsMultiplier", "GetMoreKeys",
                                                 "IsHygieneEnabled",    "IsFailStateEnabled",    "FailStateTimer"};

// The six values, so that a file can be applied whole or not at all.
struct Values {
    std::string PleaseMomMultiplier, GiftRewardsMultiplier, GetMoreKeys;
    bool IsHygieneEnabled, IsFailStateEnabled;
    float FailStateTimer;

    // Starts from the current values, so settings the JSON doesn't name keep theirs when
    // everything is copied back.
    explicit Values(const RemoteVariables& r)
        : PleaseMomMultiplier(r.PleaseMomMultiplier),
          GiftRewardsMultiplier(r.GiftRewardsMultiplier),
          GetMoreKeys(r.GetMoreKeys),
          IsHygieneEnabled(r.IsHygieneEnabled),
          IsFailStateEnabled(r.IsFailStateEnabled),
          FailStateTimer(r.FailStateTimer) {}
    void CopyTo(RemoteVariables& r) const {
        r.PleaseMomMultiplier = PleaseMomMultiplier;
        r.GiftRewardsMultiplier = GiftRewardsMultiplier;
        r.GetMoreKeys = GetMoreKeys;
        r.IsHygieneEnabled = IsHygieneEnabled;
        r.IsFailStateEnabled = IsFailStateEnabled;
        r.FailStateTimer = FailStateTimer;
    }
};

// Refuses only malformed texts. "" or "7" is stored as it stands, and the reader's default range
// then applies. `into` is written only after the checks pass.
std::string RangeText(const json& value, std::string& into) {
    if (!value.is_string()) return "must be a text";
    const std::string text = value.get<std::string>();
    if (RemoteVariables::ParseRange(text).malformed) return "\"" + text + "\" is not a range min,max with 1 <= min <= max <= " + std::to_string(RemoteVariables::kMaxMultiplier);
    into = text;
    return {};
}

std::string Flag(const json& value, bool& into) {
    if (!value.is_boolean()) return "must be true or false";
    into = value.get<bool>();
    return {};
}

// Sets the setting `name` of `values` from `value`; the problem, or empty when it was set.
std::string Assign(std::string_view name, const json& value, Values& values) {
    // Each branch checks the JSON type first, because get<> on a value of another type would throw
    // or convert.
    if (name == "PleaseMomMultiplier") return RangeText(value, values.PleaseMomMultiplier);
    if (name == "GiftRewardsMultiplier") return RangeText(value, values.GiftRewardsMultiplier);
    if (name == "GetMoreKeys") {
        // The number of keys is a text too: "3" in quotes is accepted, a bare 3 is refused.
        if (!value.is_string()) return "must be a text";
        const std::string text = value.get<std::string>();
        if (RemoteVariables::ParseKeys(text).malformed) return "\"" + text + "\" is not a whole number of keys from 1 to " + std::to_string(RemoteVariables::kMaxKeys);
        values.GetMoreKeys = text;
        return {};
    }
    if (name == "IsHygieneEnabled") return Flag(value, values.IsHygieneEnabled);
    if (name == "IsFailStateEnabled") return Flag(value, values.IsFailStateEnabled);
    if (name == "FailStateTimer") {
        if (!value.is_number()) return "must be a number";
        const double seconds = value.get<double>();
        // Written as a negated "in range" so that a NaN, which fails every comparison, would be
        // refused as well.
        if (!(seconds > 0.0 && seconds <= RemoteVariables::kMaxFailStateTimer))
            return "must be a number of seconds above 0 and at most " + std::to_string(static_cast<int>(RemoteVariables::kMaxFailStateTimer));
        values.FailStateTimer = static_cast<float>(seconds);
        return {};
    }
    return "unknown setting";
}

}  // namespace

std::string LoadRemoteVariables(std::string_view text, std::string_view fileName, RemoteVariables& into) {
    json document;
    try {
        // A parse problem is turned into the returned error line here, so callers have one way to
        // learn of failure.
        document = ParseDataJson(text);
    } catch (const DataFileProblem& p) {
        return DataFileError(fileName, p.entry, p.problem);
    }
    if (!document.is_object()) return DataFileError(fileName, "", "must be an object of settings by name");
    Values values(into);
    // Stops at the first problem. Settings already assigned live only in `values`, so leaving here
    // drops them and `into` is unchanged.
    for (const auto& [name, value] : document.items())
        if (std::string problem = Assign(name, value, values); !problem.empty()) return DataFileError(fileName, name, problem);
    values.CopyTo(into);
    return {};
}

std::string LoadRemoteVariablesFile(const std::filesystem::path& path, RemoteVariables& into) {
    const std::optional<std::string> text = ReadDataFile(path);
    if (!text) return DataFileError(path.string(), "", "cannot be read");
    return LoadRemoteVariables(*text, path.string(), into);
}

std::span<const std::string_view> RemoteSettingNames() { return kNames; }

bool ApplyRemoteSetting(RemoteVariables& into, std::string_view name, const std::optional<std::string>& jsonText) {
    // Quietly refuses an undelivered or unknown name before parsing, so Assign's "unknown setting"
    // is reached only from the data file.
    if (!jsonText || std::find(kNames.begin(), kNames.end(), name) == kNames.end()) return false;
    // With exceptions off, bad JSON gives a discarded value, which has to be tested before Assign
    // looks at it. An unquoted 2,4 ends up there; "2,4" with its quotes is a JSON string and
    // passes.
    const json value = json::parse(*jsonText, nullptr, /*allow_exceptions=*/false);
    Values values(into);
    const std::string problem = value.is_discarded() ? "is not JSON" : Assign(name, value, values);
    if (!problem.empty()) {
        eng::Log("remote setting " + std::string(name) + " ignored: " + problem);
        return false;
    }
    values.CopyTo(into);
    return true;
}

void ApplyRemoteSettings(RemoteVariables& into, const eng::PublisherServices& publisher) {
    // Each name is applied on its own, so a refused setting doesn't hold back the ones after it.
    for (const std::string_view name : kNames) ApplyRemoteSetting(into, name, publisher.GetRemoteSetting(name));
}
