// PrefsFile: opens the preference store the game keeps on disk. It never fails: a damaged file
// is moved aside and replaced by a fresh one, and a file that cannot be written at all gives a
// store that works in memory. Either way the log says so in one line.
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
