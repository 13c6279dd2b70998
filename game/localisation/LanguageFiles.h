// LanguageFiles: the text tables as the LocalizationManager is given them, one file per
// language in id order (Languages.h), read from the game's assets folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct LanguageFile {
    std::string name;                 // the file, as problems name it
    std::optional<std::string> text;  // nothing when it could not be read
};

// Each language's "<name>.txt" in `folder`.
std::vector<LanguageFile> ReadLanguageFiles(const std::filesystem::path& folder);
