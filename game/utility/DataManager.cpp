// DataManager: numbers travel as text through std::to_chars and std::from_chars, which never
// look at the locale, so a store written on one phone reads the same on any other.
#include "game/utility/DataManager.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/core/CivilTime.h"
#include "engine/core/World.h"

namespace {

template <class Number>
void SetNumber(std::string_view key, Number value) {
    char text[64];  // ample for the shortest exact text of any long double
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the length has to come from where it stopped.
    DataManager::SetString(key, std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
    if (!DataManager::HasKey(key)) return defaultValue;
    const std::string text = DataManager::GetString(key);
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so success alone is not enough: the
    // whole text must be consumed. Read as a long, "12.5" stops at the point and gives the
    // default, as do an empty text and a number out of range.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : defaultValue;
}

}  // namespace

// The choice is made on every call, so values set before a world runs stay in the fallback and are
// not carried over to the world's store. The fallback is created on first need and lasts until the
// program exits.
eng::Prefs& DataManager::Store() {
    if (eng::World::HasCurrent()) return eng::World::Current().prefs();
    static const std::unique_ptr<eng::Prefs> fallback = eng::Prefs::InMemory();
    return *fallback;
}

DataManager::Clock::time_point DataManager::Now() {
    return eng::World::HasCurrent() ? eng::World::Current().clock().NowUtc() : Clock::now();
}

int32_t DataManager::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void DataManager::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float DataManager::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void DataManager::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void DataManager::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

// The default passes through the same 1 or 0, so a missing key gives defaultValue back unchanged.
bool DataManager::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void DataManager::SetBool(std::string_view key, bool flag) { SetInt(key, flag ? 1 : 0); }

long double DataManager::GetDecimal(std::string_view key, long double defaultValue) { return GetNumber(key, defaultValue); }
void DataManager::SetDecimal(std::string_view key, long double value) { SetNumber(key, value); }
double DataManager::GetDouble(std::string_view key, double defaultValue) { return GetNumber(key, defaultValue); }
void DataManager::SetDouble(std::string_view key, double value) { SetNumber(key, value); }
// Text written by SetDouble is not sure to read back here, even for a whole number: 100000.0 has
// the shortest form "1e+05", where an integer parse stops at the "e" and the default is returned.
int64_t DataManager::GetLong(std::string_view key, int64_t defaultValue) { return GetNumber(key, defaultValue); }
void DataManager::SetLong(std::string_view key, int64_t value) { SetNumber(key, value); }

void DataManager::SetDate(std::string_view key, Clock::time_point date) { SetString(key, DateTimeToString(date)); }

DataManager::Clock::time_point DataManager::GetDate(std::string_view key) {
    return GetDate(key, Now());
}

DataManager::Clock::time_point DataManager::GetDate(std::string_view key, Clock::time_point defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return StringToDateTime(GetString(key)).value_or(defaultValue);
}

std::string DataManager::DateTimeToString(Clock::time_point date) {
    const eng::CivilTime t = eng::SplitUtc(date);
    char text[40];
    // Zero padding keeps each field at a fixed place, which StringToDateTime relies on: 5 March
    // 2024, 7:08:09 becomes "03/05/2024 07:08:09", 19 characters.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute, t.second);
    return text;
}

// The length is tested first, so the separator checks and the fixed offsets below stay inside the
// text. A form without padding, such as "3/5/2024 7:08:09", is refused.
std::optional<DataManager::Clock::time_point> DataManager::StringToDateTime(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto month = eng::ReadDigits(text, 0, 2), day = eng::ReadDigits(text, 3, 2), year = eng::ReadDigits(text, 6, 4);
    const auto hour = eng::ReadDigits(text, 11, 2), minute = eng::ReadDigits(text, 14, 2), second = eng::ReadDigits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // The text puts the month first but the fields here begin with the year: "03/05/2024" goes in
    // as 2024, 3, 5.
    return eng::JoinUtc({*year, *month, *day, *hour, *minute, *second, 0});
}

// Clears the whole store, including keys that were written to it without going through this class.
void DataManager::DeleteAllData() { Store().DeleteAll(); }
bool DataManager::HasKey(std::string_view key) { return Store().HasKey(key); }
void DataManager::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void DataManager::Save() { Store().Commit(); }
