/*
 * Converts between a clock instant and its UTC calendar fields, and reads fixed-width runs of
 * digits as numbers. SplitUtc works by flooring to the day and splitting what is left, while
 * JoinUtc checks the fields and the clock's range before it gives a time. Nothing here keeps
 * state.
 */
#include "engine/core/CivilTime.h"

namespace eng {

using namespace std::chrono;

CivilTime SplitUtc(WallTime when) {
    // Flooring, not truncating, keeps times before 1970 right: -1 ms falls on day -1, 1969-12-31,
    // at 23:59:59.999.
    const auto ms = floor<milliseconds>(when);
    const auto day = floor<days>(ms);
    const year_month_day date{day};
    const hh_mm_ss clock{ms - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

std::optional<WallTime> JoinUtc(const CivilTime& t) {
    // Checked before the casts below, because chrono's month and day hold only a byte and a large
    // number could wrap into range.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    // ok() turns down days the month lacks, such as 30 February.
    if (!date.ok() || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59 ||
        t.millisecond < 0 || t.millisecond > 999)
        return std::nullopt;
    const sys_time<milliseconds> joined =
        sys_days{date} + hours{t.hour} + minutes{t.minute} + seconds{t.second} + milliseconds{t.millisecond};
    // The clock counts finer than milliseconds, so it spans only some centuries around 1970.
    if (joined < time_point_cast<milliseconds>(WallTime::min()) || joined > time_point_cast<milliseconds>(WallTime::max()))
        return std::nullopt;
    return WallTime{joined};
}

std::optional<int> ReadDigits(std::string_view text, size_t at, size_t count) {
    // Subtracting from the size, instead of adding `at` and `count`, cannot overflow.
    if (at > text.size() || count > text.size() - at) return std::nullopt;
    int value = 0;
    for (const char c : text.substr(at, count)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace eng
