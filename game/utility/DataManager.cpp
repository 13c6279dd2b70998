// DataManager: numbers travel as text through std::to_chars and std::from_chars, which never
// look at the locale, so a store written on one phone reads the same on any other.
#include "game/utility/DataManager.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

eng::Prefs* usedStore = nullptr;
std::function<DataManager::Clock::time_point()> nowSource;

template <class Number>
void SetNumber(std::string_view key, Number value) {
    char text[64];  // ample for the shortest exact text of any long double
    const auto result = std::to_chars(text, text + sizeof text, value);
    DataManager::SetString(key, std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
    if (!DataManager::HasKey(key)) return defaultValue;
    const std::string text = DataManager::GetString(key);
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : defaultValue;
}

// The number in text[at, at + digits), which must be all decimal digits.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
    int value = 0;
    for (const char c : text.substr(at, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void DataManager::Use(eng::Prefs* store) { usedStore = store; }

eng::Prefs& DataManager::Store() {
    if (usedStore) return *usedStore;
    static const std::unique_ptr<eng::Prefs> fallback = eng::Prefs::InMemory();
    return *fallback;
}

void DataManager::UseClock(std::function<Clock::time_point()> now) { nowSource = std::move(now); }

int32_t DataManager::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void DataManager::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float DataManager::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void DataManager::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void DataManager::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool DataManager::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void DataManager::SetBool(std::string_view key, bool flag) { SetInt(key, flag ? 1 : 0); }

long double DataManager::GetDecimal(std::string_view key, long double defaultValue) { return GetNumber(key, defaultValue); }
void DataManager::SetDecimal(std::string_view key, long double value) { SetNumber(key, value); }
double DataManager::GetDouble(std::string_view key, double defaultValue) { return GetNumber(key, defaultValue); }
void DataManager::SetDouble(std::string_view key, double value) { SetNumber(key, value); }
int64_t DataManager::GetLong(std::string_view key, int64_t defaultValue) { return GetNumber(key, defaultValue); }
void DataManager::SetLong(std::string_view key, int64_t value) { SetNumber(key, value); }

void DataManager::SetDate(std::string_view key, Clock::time_point date) { SetString(key, DateTimeToString(date)); }

DataManager::Clock::time_point DataManager::GetDate(std::string_view key) {
    return GetDate(key, nowSource ? nowSource() : Clock::now());
}

DataManager::Clock::time_point DataManager::GetDate(std::string_view key, Clock::time_point defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return StringToDateTime(GetString(key)).value_or(defaultValue);
}

std::string DataManager::DateTimeToString(Clock::time_point date) {
    using namespace std::chrono;
    const auto second = floor<seconds>(date);
    const auto day = floor<days>(second);
    const year_month_day ymd{day};
    const hh_mm_ss time{second - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<DataManager::Clock::time_point> DataManager::StringToDateTime(std::string_view text) {
    using namespace std::chrono;
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const sys_seconds parsed = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second);
    // The clock counts finer than seconds, so it spans only some centuries around 1970.
    if (parsed < time_point_cast<seconds>(Clock::time_point::min()) ||
        parsed > time_point_cast<seconds>(Clock::time_point::max())) {
        return std::nullopt;
    }
    return Clock::time_point(parsed);
}

void DataManager::DeleteAllData() { Store().DeleteAll(); }
bool DataManager::HasKey(std::string_view key) { return Store().HasKey(key); }
void DataManager::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void DataManager::Save() { Store().Commit(); }
