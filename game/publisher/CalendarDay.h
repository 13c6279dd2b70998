// CalendarDay: whole days on the local calendar, for rules that speak of "today" and "the day
// of installation" rather than of moments. Two moments fall on the same day when the player's
// wall calendar shows the same date for both.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

using CalendarDay = std::chrono::sys_days;

// The local date at `when`, by the clock's offset from UTC at that moment.
CalendarDay LocalDay(const eng::Clock& clock, eng::WallTime when);
// Unix seconds as a wall time; empty outside years 1970 to 9999, which no real moment of a
// running game falls outside of (and beyond which the wall clock's arithmetic would overflow).
std::optional<eng::WallTime> FromUnixSeconds(int64_t seconds);
int64_t ToUnixSeconds(eng::WallTime when);
// A date written exactly "yyyy-MM-dd" that exists on the calendar ("2025-02-30" does not).
std::optional<CalendarDay> ParseIsoDay(std::string_view text);
std::string FormatIsoDay(CalendarDay day);
