#include "game/SavedKey.h"

#include <charconv>
#include <type_traits>

#include "engine/core/World.h"
#include "game/utility/DataManager.h"

namespace {

eng::Prefs& Store() { return eng::World::Current().prefs(); }

}  // namespace

template <class T>
T SavedKey<T>::Get() const {
    if constexpr (std::is_same_v<T, bool>) return Store().GetInt(key_, default_ ? 1 : 0) != 0;
    else if constexpr (std::is_same_v<T, int32_t>) return Store().GetInt(key_, default_);
    else if constexpr (std::is_same_v<T, float>) return Store().GetFloat(key_, default_);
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

template class SavedKey<int32_t>;
template class SavedKey<float>;
template class SavedKey<bool>;
template class SavedKey<std::string>;

bool PresenceKey::HasKey() const { return Store().HasKey(key_); }
void PresenceKey::Mark() const { Store().SetInt(key_, 1); }
void PresenceKey::DeleteKey() const { Store().DeleteKey(key_); }

// The same text form as DataManager's dates, so either can read what the other wrote.
DateKey::TimePoint DateKey::Get() const {
    if (Store().HasKey(key_))
        if (auto when = DataManager::StringToDateTime(Store().GetString(key_))) return *when;
    return eng::World::Current().clock().NowUtc();
}
void DateKey::Set(TimePoint when) const { Store().SetString(key_, DataManager::DateTimeToString(when)); }
bool DateKey::HasKey() const { return Store().HasKey(key_); }

int32_t CyclicIndexKey::Get(int32_t count) const {
    const int32_t value = Store().GetInt(key_, 0);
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
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
void WideIntKey::Set(int64_t value) const { Store().SetString(key_, std::to_string(value)); }
bool WideIntKey::HasKey() const { return Store().HasKey(key_); }
