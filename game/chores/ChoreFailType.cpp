/*
 * Converts fail types to and from their data-file names through one table, so both directions use
 * the same spelling.
 */
#include "game/chores/ChoreFailType.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<ChoreFailType, std::string_view>, 4> kNames{{
    {ChoreFailType::Timer, "Timer"},
    {ChoreFailType::WrongZone, "WrongZone"},
    {ChoreFailType::Mistakes, "Mistakes"},
    {ChoreFailType::None, "None"},
}};

}  // namespace

std::string_view ChoreFailTypeName(ChoreFailType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    // A value outside the enum reads as "None", whereas an unknown name gives nullopt below.
    return "None";
}

std::optional<ChoreFailType> ChoreFailTypeFromName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}
