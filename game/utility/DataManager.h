// DataManager: typed wrappers over the preference store, sharing its key space. Besides the
// store's own ints, floats and texts it keeps bools (as 1/0), wider numbers and dates (as text)
// and small objects that can write and read themselves as text.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Prefs.h"

class DataManager {
public:
    using Clock = std::chrono::system_clock;

    // The separator of composite values.
    static constexpr char SPLIT_CHAR = '#';
    static constexpr std::string_view SPLIT_STRING = "#";

    // The running world's store, so there is one route into it; with no world running, a
    // store of DataManager's own that lives in memory.
    static eng::Prefs& Store();
    // "Now" for GetDate(key): the running world's clock (UTC), or the system clock.
    static Clock::time_point Now();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // Stored as the int 1 or 0; any other stored int reads as false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool flag);

    // Stored as the number's shortest exact text; a missing key, or a text that is not wholly
    // such a number, reads as the default.
    static long double GetDecimal(std::string_view key, long double defaultValue = 0);
    static void SetDecimal(std::string_view key, long double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static void SetDouble(std::string_view key, double value);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);

    // Dates are kept to the second as "MM/dd/yyyy HH:mm:ss" in UTC, the same text in every locale.
    static void SetDate(std::string_view key, Clock::time_point date);
    static Clock::time_point GetDate(std::string_view key);  // now, when missing or unreadable
    static Clock::time_point GetDate(std::string_view key, Clock::time_point defaultValue);
    static std::string DateTimeToString(Clock::time_point date);
    // Empty unless the text is exactly that form and names a time the clock can hold.
    static std::optional<Clock::time_point> StringToDateTime(std::string_view text);

    // For types with `std::string ToText() const` and `static std::optional<T> FromText(std::string_view)`.
    template <class T>
    static void SetObject(std::string_view key, const T& value) {
        SetString(key, value.ToText());
    }
    // Empty when the key is missing or its text does not make a T.
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        if (!HasKey(key)) return std::nullopt;
        return T::FromText(GetString(key));
    }

    static void DeleteAllData();
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();  // commits now instead of at the end of the frame
};
