/*
 * Converts wall times to local calendar days, and both to and from stored numbers and text;
 * unusable input gives an empty optional rather than a wrong date.
 */
#include "game/publisher/CalendarDay.h"

#include <cstdio>

namespace {

constexpr int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CalendarDay LocalDay(const eng::Clock& clock, eng::WallTime when) {
    // The offset is added before flooring, so 23:30 UTC at two hours ahead falls on the next day.
    return std::chrono::floor<std::chrono::days>(when + clock.UtcOffset(when));
}

std::optional<eng::WallTime> FromUnixSeconds(int64_t seconds) {
    if (seconds < 0 || seconds > kLastSecond) return std::nullopt;
    return eng::WallTime(std::chrono::seconds(seconds));
}

int64_t ToUnixSeconds(eng::WallTime when) {
    // Flooring rounds down before 1970 too: -0.5 s gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(when.time_since_epoch()).count();
}

std::optional<CalendarDay> ParseIsoDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Digits are checked first, as number() subtracts '0' from whatever it finds and would turn
    // other characters into wrong values.
    for (const size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[at])) return std::nullopt;
    const auto number = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year(number(0, 4)), std::chrono::month(number(5, 2)),
                                           std::chrono::day(number(8, 2))};
    if (!date.ok()) return std::nullopt;
    return CalendarDay(date);
}

std::string FormatIsoDay(CalendarDay day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}
