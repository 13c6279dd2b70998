/*
 * Reads and writes typed progress entries in the current world's preference store and repairs
 * numbers kept in the wrong form. Numeric and bool reads pass through ReadInt or ReadFloat, which
 * look up the raw value, convert it with NumberIn when needed, then log and write back what they
 * changed. A missing key gives the default and writes nothing. Text, cyclic index and wide integer
 * keys do no repair, while DateKey replaces unreadable text with the present moment. The key
 * objects hold no stored value themselves, so the store is the only shared state.
 */
#include "game/SavedKey.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/utility/DataManager.h"

namespace {

eng::Prefs& Store() { return eng::World::Current().prefs(); }

// The number a stored value holds, whatever form it was kept in; empty when it holds none.
std::optional<double> NumberIn(const eng::PrefValue& value) {
    if (const auto* whole = std::get_if<int32_t>(&value)) return *whole;
    if (const auto* real = std::get_if<float>(&value)) return *real;
    // Int and float are handled above, so std::get finds text here; it would throw on another
    // alternative.
    const std::string_view text = eng::TrimSpaces(std::get<std::string>(value));
    double number = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text has to be a number: "12" passes, "12abc" stops early and is refused.
    // from_chars also accepts "nan" and "inf", which the callers have to deal with.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Describe(const eng::PrefValue& value) {
    if (const auto* whole = std::get_if<int32_t>(&value)) return "the int " + std::to_string(*whole);
    if (const auto* real = std::get_if<float>(&value)) {
        // to_chars writes no terminator, hence the one char held back for it.
        char text[32];
        *std::to_chars(text, text + sizeof text - 1, *real).ptr = '\0';
        return std::string("the float ") + text;
    }
    return "the text \"" + std::get<std::string>(value).substr(0, 40) + "\"";
}

void LogMended(const std::string& key, const eng::PrefValue& was, const std::string& now) {
    eng::Log("saved \"" + key + "\" held " + Describe(was) + "; reading it as " + now);
}

int32_t ReadInt(const std::string& key, int32_t fallback) {
    const eng::PrefValue* stored = Store().Find(key);
    if (!stored) return fallback;
    if (const auto* whole = std::get_if<int32_t>(stored)) return *whole;
    const std::optional<double> number = NumberIn(*stored);
    // The range test comes before the cast, which is undefined for a double outside int32_t. The
    // text "7.0" reads as 7; "7.5", "3e9" and "nan" give the fallback.
    const bool fits = number && *number == std::trunc(*number) && *number >= std::numeric_limits<int32_t>::min() &&
                      *number <= std::numeric_limits<int32_t>::max();
    const int32_t value = fits ? static_cast<int32_t>(*number) : fallback;
    // Logged before SetInt, since `stored` points to a value the write may replace.
    LogMended(key, *stored, std::to_string(value));
    Store().SetInt(key, value);
    return value;
}

float ReadFloat(const std::string& key, float fallback, std::pair<float, float> range) {
    const eng::PrefValue* stored = Store().Find(key);
    if (!stored) return fallback;
    const std::optional<double> number = NumberIn(*stored);
    // Clamped as a double: a larger number made a float first would be out of a float's range.
    const float value = number && !std::isnan(*number) ? static_cast<float>(std::clamp<double>(*number, range.first, range.second)) : fallback;
    const auto* real = std::get_if<float>(stored);
    // A float already in range needs no write. With a range of 0 to 1, a float 1.5 is stored again
    // as 1, and an int 1 is stored again as a float.
    if (real && *real == value) return value;
    // Copied because the write below may change what `stored` points to, and the log needs the old
    // value.
    const eng::PrefValue was = *stored;
    Store().SetFloat(key, value);
    LogMended(key, was, Describe(value).substr(std::string_view("the float ").size()));
    return value;
}

}  // namespace

template <class T>
T SavedKey<T>::Get() const {
    // A bool shares the int path, so the text "1" is mended to the int 1 and reads as true.
    if constexpr (std::is_same_v<T, bool>) return ReadInt(key_, default_ ? 1 : 0) != 0;
    else if constexpr (std::is_same_v<T, int32_t>) return ReadInt(key_, default_);
    else if constexpr (std::is_same_v<T, float>) return ReadFloat(key_, default_, range_);
    else return Store().GetString(key_, default_);
}

template <class T>
void SavedKey<T>::Set(const T& value) const {
    if constexpr (std::is_same_v<T, bool>) Store().SetInt(key_, value ? 1 : 0);
    else if constexpr (std::is_same_v<T, int32_t>) Store().SetInt(key_, value);
    else if constexpr (std::is_same_v<T, float>) Store().SetFloat(key_, value);
    else Store().SetString(key_, value);
}

template <class T>
bool SavedKey<T>::HasKey() const {
    return Store().HasKey(key_);
}
template <class T>
void SavedKey<T>::DeleteKey() const {
    Store().DeleteKey(key_);
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here; a new value type needs its own line.
template class SavedKey<int32_t>;
template class SavedKey<float>;
template class SavedKey<bool>;
template class SavedKey<std::string>;

bool PresenceKey::HasKey() const { return Store().HasKey(key_); }
void PresenceKey::Mark() const { Store().SetInt(key_, 1); }
void PresenceKey::DeleteKey() const { Store().DeleteKey(key_); }

// The same text form as DataManager's dates, so either can read what the other wrote.
// A text that is not such a date is said once in the log and mended to now.
DateKey::TimePoint DateKey::Get() const {
    const TimePoint now = eng::World::Current().clock().NowUtc();
    // An absent key stays absent: each read gives the time of that read until Set is called.
    // Unreadable text is overwritten below, so the next read finds a date.
    if (!Store().HasKey(key_)) return now;
    const std::string text = Store().GetString(key_);
    if (auto when = DataManager::StringToDateTime(text)) return *when;
    eng::Log("saved \"" + key_ + "\" held \"" + text + "\", not a date; reading it as now");
    Set(now);
    return now;
}
void DateKey::Set(TimePoint when) const { Store().SetString(key_, DataManager::DateTimeToString(when)); }
bool DateKey::HasKey() const { return Store().HasKey(key_); }

int32_t CyclicIndexKey::Get(int32_t count) const {
    const int32_t value = Store().GetInt(key_, 0);
    // With a count of 4, a stored 3 reads as 3 and a stored 4 as 0. An empty list gives 0 as well,
    // so the caller has to check for that before indexing.
    return value >= 0 && value < count ? value : 0;
}
void CyclicIndexKey::Set(int32_t value, int32_t count) const { Store().SetInt(key_, value >= 0 && value < count ? value : 0); }

void AppendKeySuffix(std::string& key, CHORES_TASK task) { key += ChoreTaskName(task); }
void AppendKeySuffix(std::string& key, std::string_view name) { key += name; }
void AppendKeySuffix(std::string& key, int index) { key += std::to_string(index); }

std::optional<int64_t> WideIntKey::Get() const {
    if (!Store().HasKey(key_)) return std::nullopt;
    const std::string text = Store().GetString(key_);
    if (text.empty()) {
        // Not a text. An int reads the same whatever the default; anything else does not.
        const int32_t value = Store().GetInt(key_, 0);
        if (value == Store().GetInt(key_, 1)) return value;
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and numbers beyond 64 bits both read as absent, and the stored text is
    // left as it is.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
void WideIntKey::Set(int64_t value) const { Store().SetString(key_, std::to_string(value)); }
// Tests presence only, so it can be true while Get returns empty for a value it cannot read.
bool WideIntKey::HasKey() const { return Store().HasKey(key_); }
