// VersionOrder: release versions compared as numbers, part by part: "1.10" is newer than
// "1.9", and "1.2" is the same as "1.2.0". Leading zeros do not count and parts may be any
// length, so no version is too large to compare.
#pragma once

#include <optional>
#include <string_view>

// Below 0 when `a` is older than `b`, 0 when they are the same, above 0 when `a` is newer.
// Empty when either is not dot-separated whole numbers ("", "1..2", "1.2-beta").
std::optional<int> CompareVersions(std::string_view a, std::string_view b);
