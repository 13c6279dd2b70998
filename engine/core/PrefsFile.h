// PrefsFile: opens the preference store the game keeps on disk. It never fails: a damaged file
// is moved aside and replaced by a fresh one; rows the game could not have written are skipped
// (a copy of the file is kept aside) and the rest is played on; a read-only file is played from
// memory with the values it holds; a place that cannot be used at all gives an empty store in
// memory. Each time the log says so in one line.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Prefs.h"

namespace eng {

// The store's file name inside the data folder.
inline constexpr std::string_view kPrefsFileName = "prefs.db";

// Opens (creating it and its folder if needed) the store in `file`.
std::unique_ptr<Prefs> OpenPrefsFile(const std::filesystem::path& file);

}  // namespace eng
