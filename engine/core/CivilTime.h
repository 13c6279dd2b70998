// CivilTime: a wall time split into its calendar fields in UTC, and back. The one place that
// takes dates apart, for every text form of a date (ISO 8601 in the logs, the store's dates,
// file-name stamps), built on the chrono calendar so no C time function or time zone is involved.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

namespace eng {

struct CivilTime {
    int year = 1970;
    int month = 1, day = 1;  // 1-based
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Finer than milliseconds is dropped.
CivilTime SplitUtc(WallTime when);
// Empty unless the fields name a real time (month 1-12, a day of that month, 0-23 hours,
// 0-59 minutes and seconds, 0-999 milliseconds) that the clock can hold.
std::optional<WallTime> JoinUtc(const CivilTime& t);
// The `count` decimal digits of `text` at `at` as a number; empty unless all are digits.
std::optional<int> ReadDigits(std::string_view text, size_t at, size_t count);

}  // namespace eng
