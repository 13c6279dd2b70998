// ChoreFailType: how a chore can be lost, when failure rules are on (see FailManager).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class ChoreFailType : int32_t {
    Timer = 0,      // a countdown from the first touch
    WrongZone = 1,  // a gauge the chore fills; full loses
    Mistakes = 2,   // a number of allowed errors
    None = 3,       // cannot be lost
};

// "Timer", "WrongZone", "Mistakes", "None": the names the data files use.
std::string_view ChoreFailTypeName(ChoreFailType type);
std::optional<ChoreFailType> ChoreFailTypeFromName(std::string_view name);
