// SavedKey<T>: one entry of the saved progress, with its type and default. Every read and
// write of the game's progress goes through one of these (SavedKeys lists them all), so each
// key is always read with the type it is written with and a missing key reads as its default.
// Values live in the running world's preference store; booleans are stored as 1 and 0.
// A stored value the game could not have written is mended when read, with one log line: a
// number kept as text or as the other number type is read as the number, a float outside its
// key's range is clamped into it, anything else reads as the default. The mended value is
// written back, so the next read finds it clean.
//
//   SavedKeys::CurrLevel.Get();
//   SavedKeys::IsMyItemUpgraded("DishWashSystem").Set(true);
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/CHORES_TASK.h"

template <class T>  // int32_t, float, bool or std::string
class SavedKey {
public:
    SavedKey(std::string key, T defaultValue) : key_(std::move(key)), default_(std::move(defaultValue)) {}
    // A float key whose values mean something only from `min` to `max` (a share, a fill).
    // (A template, so that instantiating SavedKey<std::string> does not instantiate it.)
    template <class U = T>
        requires std::is_same_v<U, float>
    SavedKey(std::string key, U defaultValue, U min, U max) : key_(std::move(key)), default_(defaultValue), range_(min, max) {}

    const std::string& Key() const { return key_; }
    const T& Default() const { return default_; }
    T Get() const;  // a stored bool is true when its int is not 0
    void Set(const T& value) const;
    bool HasKey() const;
    void DeleteKey() const;

private:
    std::string key_;
    T default_;
    std::pair<float, float> range_{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};  // float keys only
};

// A key whose presence is the whole story ("the hint was shown"): written once with 1.
class PresenceKey {
public:
    explicit PresenceKey(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }
    bool HasKey() const;
    void Mark() const;
    void DeleteKey() const;

private:
    std::string key_;
};

// A moment kept as text; reads as the world clock's "now" when absent or unreadable.
class DateKey {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    explicit DateKey(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }
    TimePoint Get() const;
    void Set(TimePoint when) const;
    bool HasKey() const;

private:
    std::string key_;
};

// An index into a list whose length the owner knows: a value outside 0..count-1 is stored,
// and read, as 0, so the list cycles and a shorter list never sees a stale index.
class CyclicIndexKey {
public:
    explicit CyclicIndexKey(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }
    int32_t Get(int32_t count) const;
    void Set(int32_t value, int32_t count) const;

private:
    std::string key_;
};

// A family of keys made of a prefix and a suffix without separator: the enumeration name of
// a chore kind, a class, item or costume name, or a decimal index, in the order of Parts.
void AppendKeySuffix(std::string& key, CHORES_TASK task);
void AppendKeySuffix(std::string& key, std::string_view name);
void AppendKeySuffix(std::string& key, int index);

template <class T, class... Parts>
class KeyFamily {
public:
    KeyFamily(std::string prefix, T defaultValue) : prefix_(std::move(prefix)), default_(std::move(defaultValue)) {}

    SavedKey<T> operator()(Parts... parts) const {
        std::string key = prefix_;
        (AppendKeySuffix(key, parts), ...);
        return SavedKey<T>(std::move(key), default_);
    }
    const std::string& Prefix() const { return prefix_; }

private:
    std::string prefix_;
    T default_;
};

// A 64-bit whole number kept as its decimal text, for what outgrows the store's 32-bit ints
// (Unix seconds past 2038). An int the store holds under the key reads as itself; a text that
// is not wholly such a number reads as absent.
class WideIntKey {
public:
    explicit WideIntKey(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }
    std::optional<int64_t> Get() const;
    void Set(int64_t value) const;
    bool HasKey() const;

private:
    std::string key_;
};
