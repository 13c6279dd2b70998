/*
 * Builds one entry per language by walking kLanguages; an unreadable file still gets its entry, so
 * positions keep matching language ids.
 */
#include "game/localisation/LanguageFiles.h"

#include "game/localisation/Languages.h"
#include "game/utility/DataFile.h"

std::vector<LanguageFile> ReadLanguageFiles(const std::filesystem::path& folder) {
    std::vector<LanguageFile> files;
    for (const LanguageInfo& language : kLanguages) {
        const std::filesystem::path path = folder / (std::string(language.name) + ".txt");
        files.push_back({path.string(), ReadDataFile(path)});
    }
    return files;
}
