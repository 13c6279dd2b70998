/*
 * Turns the rotation's JSON text into checked data, then into scene objects. Parsing throws a
 * DataFileProblem naming the entry at fault from whatever depth finds it, and ParseChoreRotation
 * turns that into an error line, so the first problem ends the read. Template names are checked in
 * a separate pass, since that needs the registered templates and not the text. CreateChoreHolders
 * does no checking of its own and relies on a rotation that has passed both.
 */
#include "content/ChoreRotation.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/utility/DataFile.h"
#include "game/utility/DataJson.h"

namespace {

using nlohmann::json;

// Serves both the keys of ChoreSystemParents and the items of ChoreOrder; `entry` is used only to
// say where a bad name stood.
CHORES_TASK Kind(const std::string& name, const std::string& entry) {
    const std::optional<CHORES_TASK> kind = ChoreTaskFromName(name);
    if (!kind) throw DataFileProblem{entry, "unknown chore kind \"" + name + "\""};
    if (*kind == CHORES_TASK::NONE) throw DataFileProblem{entry, "NONE is not a chore"};
    return *kind;
}

int WholeNumber(const json& value, const std::string& entry, int atLeast) {
    if (!value.is_number_integer()) throw DataFileProblem{entry, "must be a whole number"};
    // Read wide so that the range test sees the number before it is narrowed. An unsigned value
    // too big for int64_t wraps to a negative one, 18446744073709551615 to -1, and so fails the
    // lower bound, which is 0 or 1 here.
    const int64_t n = value.get<int64_t>();
    if (n < atLeast || n > std::numeric_limits<int>::max())
        throw DataFileProblem{entry, "must be from " + std::to_string(atLeast) + " to " + std::to_string(std::numeric_limits<int>::max())};
    return static_cast<int>(n);
}

ChoreHolderData Holder(const json& value, const std::string& entry) {
    if (!value.is_object()) throw DataFileProblem{entry, "must be an object"};
    // Starts from the ChoreSettings defaults; the loop overwrites just the fields the file gives.
    ChoreHolderData holder;
    ChoreSettings& s = holder.settings;
    bool named = false;
    for (const auto& [key, field] : value.items()) {
        const std::string at = entry + "." + key;
        if (key == "ResourceTemplateName") {
            if (!field.is_string() || field.get<std::string>().empty()) throw DataFileProblem{at, "must be a template name"};
            holder.ResourceTemplateName = field.get<std::string>();
            named = true;
        } else if (key == "MinimumRewardCoins") {
            s.MinimumRewardCoins = WholeNumber(field, at, 0);
        } else if (key == "MaximumRewardCoins") {
            s.MaximumRewardCoins = WholeNumber(field, at, 0);
        } else if (key == "FailNumberOfMistakes") {
            s.FailNumberOfMistakes = WholeNumber(field, at, 1);
        } else if (key == "FailType") {
            // The type is tested first because get<std::string>() on anything else throws json's
            // own exception, which would be reported without the entry's name.
            const std::optional<ChoreFailType> type = field.is_string() ? ChoreFailTypeFromName(field.get<std::string>()) : std::nullopt;
            if (!type) throw DataFileProblem{at, "must be one of \"Timer\", \"WrongZone\", \"Mistakes\", \"None\""};
            s.FailType = *type;
        } else {
            throw DataFileProblem{at, "unknown key"};
        }
    }
    if (!named) throw DataFileProblem{entry + ".ResourceTemplateName", "missing"};
    // Compared after the loop, as keys may come in any order and either may be left out. A minimum
    // of 400 on its own fails here against the default maximum of 300.
    if (s.MinimumRewardCoins > s.MaximumRewardCoins)
        throw DataFileProblem{entry + ".MinimumRewardCoins", "is more than MaximumRewardCoins (" + std::to_string(s.MaximumRewardCoins) + ")"};
    return holder;
}

ChoreRotation Rotation(const json& document) {
    if (!document.is_object()) throw DataFileProblem{"", "must be an object with \"ChoreOrder\" and \"ChoreSystemParents\""};
    for (const auto& [key, value] : document.items())
        if (key != "ChoreOrder" && key != "ChoreSystemParents") throw DataFileProblem{key, "unknown key"};

    ChoreRotation rotation;
    const auto parents = document.find("ChoreSystemParents");
    if (parents == document.end()) throw DataFileProblem{"ChoreSystemParents", "missing"};
    if (!parents->is_object()) throw DataFileProblem{"ChoreSystemParents", "must be an object of holders by chore kind"};
    // Holders are read before the order, whose kinds are looked up among them below.
    for (const auto& [name, value] : parents->items()) {
        const std::string entry = "ChoreSystemParents." + name;
        // The right side runs first: a faulty holder under an unknown kind is reported for its own
        // fault, and nothing is inserted.
        rotation.ChoreSystemParents[Kind(name, entry)] = Holder(value, entry);
    }

    const auto order = document.find("ChoreOrder");
    if (order == document.end()) throw DataFileProblem{"ChoreOrder", "missing"};
    if (!order->is_array() || order->empty()) throw DataFileProblem{"ChoreOrder", "must be a list of at least one chore kind"};
    for (size_t i = 0; i < order->size(); ++i) {
        const std::string entry = "ChoreOrder[" + std::to_string(i) + "]";
        const json& name = (*order)[i];
        if (!name.is_string()) throw DataFileProblem{entry, "must be a chore kind's name"};
        const CHORES_TASK kind = Kind(name.get<std::string>(), entry);
        // A kind may be repeated in the order, and a holder whose kind the order never plays is
        // accepted.
        if (!rotation.ChoreSystemParents.contains(kind))
            throw DataFileProblem{entry, name.get<std::string>() + " has no holder in ChoreSystemParents"};
        rotation.ChoreOrder.push_back(kind);
    }
    return rotation;
}


}  // namespace

std::string ParseChoreRotation(std::string_view text, std::string_view fileName, ChoreRotation& into) {
    try {
        // Assigned only once Rotation has returned, so a throw leaves `into` as it was. Success
        // replaces the whole struct, Outing included, so Outing has to be set after loading.
        into = Rotation(ParseDataJson(text));
        return {};
    } catch (const json::exception& e) {
        return DataFileError(fileName, "", JsonParseProblem(e.what()));
    } catch (const DataFileProblem& p) {
        return DataFileError(fileName, p.entry, p.problem);
    }
}

std::string CheckChoreTemplates(const ChoreRotation& rotation, const eng::Resources& templates, std::string_view fileName) {
    for (const auto& [kind, holder] : rotation.ChoreSystemParents)
        if (!templates.Has(holder.ResourceTemplateName))
            return DataFileError(fileName, "ChoreSystemParents." + std::string(ChoreTaskName(kind)) + ".ResourceTemplateName",
                                 "no template named \"" + holder.ResourceTemplateName + "\"");
    return {};
}

std::string LoadChoreRotationFile(const std::filesystem::path& path, const eng::Resources& templates, ChoreRotation& into) {
    const std::optional<std::string> text = ReadDataFile(path);
    if (!text) return DataFileError(path.string(), "", "cannot be read");
    // A second local is needed here: text that parses well may still name a missing template, and
    // `into` must not change then.
    ChoreRotation read;
    if (std::string error = ParseChoreRotation(*text, path.string(), read); !error.empty()) return error;
    if (std::string error = CheckChoreTemplates(read, templates, path.string()); !error.empty()) return error;
    into = std::move(read);
    return {};
}

std::vector<eng::Ref<ChoreParentAbstract>> CreateChoreHolders(const ChoreRotation& rotation, eng::Scene& scene,
                                                              eng::Transform* parent) {
    // Sized for all kinds so that a kind's value is its index; every key in the map must therefore
    // be below kChoreTaskCount.
    std::vector<eng::Ref<ChoreParentAbstract>> holders(kChoreTaskCount);
    for (const auto& [kind, data] : rotation.ChoreSystemParents) {
        ChoreParent& holder = scene.CreateObject(std::string(ChoreTaskName(kind)), parent).AddComponent<ChoreParent>();
        holder.ResourceTemplateName = data.ResourceTemplateName;
        holder.settings = data.settings;
        // `parent` may be null; tr_ChoreSetsParent then keeps its initial value.
        if (parent) holder.tr_ChoreSetsParent = &parent->sceneObject();
        holders[static_cast<size_t>(kind)] = &holder;
    }
    return holders;
}
