// IsoTime: wall times as ISO 8601 text in UTC, "2024-03-01T10:20:30.250Z", the form the
// analytics log and the install record store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace eng {

// Milliseconds are kept; anything finer is dropped.
std::string FormatIsoUtc(WallTime when);
// Reads what FormatIsoUtc writes (the milliseconds are optional). Empty for anything else.
std::optional<WallTime> ParseIsoUtc(std::string_view text);

}  // namespace eng
