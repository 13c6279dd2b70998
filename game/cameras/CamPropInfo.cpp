/*
 * Converts the list of camera records to JSON text and back. Writing keeps the record's key order
 * and uses short decimals that restore the same floats. Reading is strict: small helpers each
 * fetch one field, check its type and range, and throw a DataFileProblem naming the exact entry,
 * such as "mCamInfo[2].camPos.x". CamPropInfoFromJson catches these and turns them into one error
 * text, so the caller's object changes only when the whole document is good. A field added to the
 * record must go into the writer, the reader and the reader's list of allowed keys.
 */
#include "game/cameras/CamPropInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "game/utility/DataFile.h"
#include "game/utility/DataJson.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The float's shortest decimal as a double, so the file reads "0.59607846" rather than
// "0.5960784554481506" and still reads back as the very same float.
double Shortest(float value) {
    // One byte is held back from to_chars for the terminator that strtod needs.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    return std::strtod(text, nullptr);
}

ordered_json Vector(const glm::vec3& v) { return {{"x", Shortest(v.x)}, {"y", Shortest(v.y)}, {"z", Shortest(v.z)}}; }

// Refusing unknown keys catches misspellings that would otherwise be passed over in silence.
void OnlyKeys(const json& object, std::initializer_list<std::string_view> keys, const std::string& entry) {
    for (const auto& [key, value] : object.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) throw DataFileProblem{entry + "." + key, "unknown key"};
}

const json& Field(const json& object, std::string_view key, const std::string& entry) {
    const auto it = object.find(key);
    // No field has a default on reading, so a missing key is always an error. The returned
    // reference points into `object`, which must outlive it.
    if (it == object.end()) throw DataFileProblem{entry, "missing"};
    return *it;
}

bool Flag(const json& record, std::string_view key, const std::string& at) {
    const std::string entry = at + "." + std::string(key);
    const json& v = Field(record, key, entry);
    if (!v.is_boolean()) throw DataFileProblem{entry, "must be true or false"};
    return v.get<bool>();
}

template <class Check>
float Number(const json& object, std::string_view key, const std::string& at, Check check, const char* rule) {
    const std::string entry = at + "." + std::string(key);
    const json& v = Field(object, key, entry);
    if (!v.is_number()) throw DataFileProblem{entry, "must be a number"};
    const float f = static_cast<float>(v.get<double>());
    // The test follows the narrowing to float, so a number that fits a double but not a float,
    // such as 1e39, is refused here.
    if (!std::isfinite(f)) throw DataFileProblem{entry, "must be a finite number"};
    if (!check(f)) throw DataFileProblem{entry, rule};
    return f;
}
float Number(const json& object, std::string_view key, const std::string& at) {
    return Number(object, key, at, [](float) { return true; }, "");
}
float Positive(const json& object, std::string_view key, const std::string& at) {
    // The check sees the float, not the text: 1e-50 is above 0 in the file but becomes 0 as a
    // float, and so fails.
    return Number(object, key, at, [](float v) { return v > 0.0f; }, "must be above 0");
}

const json& Object(const json& record, std::string_view key, const std::string& at, std::initializer_list<std::string_view> keys) {
    const std::string entry = at + "." + std::string(key);
    const json& v = Field(record, key, entry);
    if (!v.is_object()) throw DataFileProblem{entry, "must be an object"};
    // Extra keys are checked before the caller reads the expected ones, so an object with both
    // faults reports the extra key.
    OnlyKeys(v, keys, entry);
    return v;
}

glm::vec3 ReadVector(const json& record, std::string_view key, const std::string& at) {
    const json& v = Object(record, key, at, {"x", "y", "z"});
    const std::string entry = at + "." + std::string(key);
    return {Number(v, "x", entry), Number(v, "y", entry), Number(v, "z", entry)};
}

glm::vec4 ReadColour(const json& record, const std::string& at) {
    const json& v = Object(record, "CameraColor", at, {"r", "g", "b", "a"});
    const std::string entry = at + ".CameraColor";
    // Both ends are allowed. Channels are fractions, so a colour written as 255 is refused.
    auto channel = [&](const char* key) { return Number(v, key, entry, [](float c) { return c >= 0.0f && c <= 1.0f; }, "must be from 0 to 1"); };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

CHORES_TASK ReadKind(const json& record, const std::string& at) {
    const std::string entry = at + ".tsk";
    const json& v = Field(record, "tsk", entry);
    // The JSON library keeps 3 and 3.0 as different types, so 3.0 is refused although its value is
    // whole.
    if (!v.is_number_integer()) throw DataFileProblem{entry, "must be a whole number (a chore kind)"};
    const std::optional<CHORES_TASK> kind = ChoreTaskFromValue(v.get<int64_t>());
    if (!kind) throw DataFileProblem{entry, v.dump() + " is not a chore kind (0 to 45)"};
    return *kind;
}

// Field by field in the record's order, so the problem reported is the first in the file.
CamProperties ReadRecord(const json& record, const std::string& at) {
    if (!record.is_object()) throw DataFileProblem{at, "must be an object"};
    // A key written "camFov" is reported as unknown here, before the reader could call "camFOV"
    // missing.
    OnlyKeys(record, {"IsInEffect", "camPos", "camEulers", "dirEuler", "tsk", "camFOV", "nearClip", "farClip", "camOrthSize",
                      "lightIntensity", "isPersp", "CameraColor"},
             at);
    CamProperties r;
    r.IsInEffect = Flag(record, "IsInEffect", at);
    r.camPos = ReadVector(record, "camPos", at);
    r.camEulers = ReadVector(record, "camEulers", at);
    r.dirEuler = ReadVector(record, "dirEuler", at);
    r.tsk = ReadKind(record, at);
    // Both limits are excluded, since a perspective view has no usable projection at 0 or 180
    // degrees.
    r.camFOV = Number(record, "camFOV", at, [](float v) { return v > 0.0f && v < 180.0f; }, "must be above 0 and below 180 degrees");
    r.nearClip = Positive(record, "nearClip", at);
    r.farClip = Positive(record, "farClip", at);
    // Required and checked whatever isPersp says, as is camFOV, so a record always holds valid
    // values for both projections.
    r.camOrthSize = Positive(record, "camOrthSize", at);
    r.lightIntensity = Number(record, "lightIntensity", at, [](float v) { return v >= 0.0f; }, "must be 0 or more");
    r.isPersp = Flag(record, "isPersp", at);
    r.CameraColor = ReadColour(record, at);
    return r;
}


}  // namespace

std::string CamPropInfoToJson(const CamPropInfo& info) {
    // ordered_json keeps keys as inserted; the plain json type would sort them by name.
    ordered_json records = ordered_json::array();
    for (const CamProperties& r : info.mCamInfo) {
        const glm::vec4& c = r.CameraColor;
        records.push_back({
            {"IsInEffect", r.IsInEffect},
            {"camPos", Vector(r.camPos)},
            {"camEulers", Vector(r.camEulers)},
            {"dirEuler", Vector(r.dirEuler)},
            {"tsk", static_cast<int>(r.tsk)},
            {"camFOV", Shortest(r.camFOV)},
            {"nearClip", Shortest(r.nearClip)},
            {"farClip", Shortest(r.farClip)},
            {"camOrthSize", Shortest(r.camOrthSize)},
            {"lightIntensity", Shortest(r.lightIntensity)},
            {"isPersp", r.isPersp},
            {"CameraColor", {{"r", Shortest(c.r)}, {"g", Shortest(c.g)}, {"b", Shortest(c.b)}, {"a", Shortest(c.a)}}},
        });
    }
    ordered_json document;
    document["mCamInfo"] = std::move(records);
    return document.dump(4) + "\n";
}

// Returns an empty string on success and an error text otherwise; on failure `into` keeps its old
// contents.
std::string CamPropInfoFromJson(std::string_view text, std::string_view sourceName, CamPropInfo& into) {
    try {
        const json document = ParseDataJson(text);
        if (!document.is_object()) throw DataFileProblem{"", "must be an object with the key \"mCamInfo\""};
        for (const auto& [key, value] : document.items())
            if (key != "mCamInfo") throw DataFileProblem{key, "unknown key"};
        const json& list = Field(document, "mCamInfo", "mCamInfo");
        if (!list.is_array()) throw DataFileProblem{"mCamInfo", "must be a list of camera records"};
        // Records gather in a local object, so a fault in the third does not leave the caller with
        // the first two. An empty list is accepted and gives no records.
        CamPropInfo read;
        for (size_t i = 0; i < list.size(); ++i) read.mCamInfo.push_back(ReadRecord(list[i], "mCamInfo[" + std::to_string(i) + "]"));
        into = std::move(read);
        return {};
    } catch (const json::exception& e) {
        // The library's exceptions do not name an entry of this file, so the entry is passed
        // empty.
        return DataFileError(sourceName, "", JsonParseProblem(e.what()));
    } catch (const DataFileProblem& p) {
        return DataFileError(sourceName, p.entry, p.problem);
    }
}
