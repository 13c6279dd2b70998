/*
 * Turns a key into text in the current language, falling back to the first table and then to
 * Missing. Initialize parses languageFiles into one table per language; Lookup then picks a table
 * by the saved id and spaces out long Chinese and Japanese texts before GetText or
 * GetTextReplacement puts values in. The id lives in SavedKeys, where -1 means that no language is
 * chosen yet. DetectLanguageAndSetIt acts only on that -1, which Initialize overwrites with 0, so
 * detection has to come first.
 */
#include "game/localisation/LocalizationManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/SavedKeys.h"
#include "game/localisation/Languages.h"
#include "game/localisation/ReplaceAll.h"
#include "game/localisation/TextTable.h"
#include "game/utility/DataFile.h"

namespace {

constexpr size_t kLongestUnspacedText = 8;  // characters

// The marker letter at `at` if a "<x>", "<X>", "<y>" or "<Y>" starts there, else 0.
char MarkerAt(std::string_view text, size_t at) {
    // The bound is on the closing bracket, so a marker cut off by the end of the text does not
    // count.
    if (at + 2 >= text.size() || text[at] != '<' || text[at + 2] != '>') return 0;
    const char letter = text[at + 1];
    return letter == 'x' || letter == 'X' || letter == 'y' || letter == 'Y' ? letter : 0;
}

bool HasMarker(std::string_view text) {
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        if (MarkerAt(text, at)) return true;
    return false;
}

// One pass, so a value that itself holds a marker is put in as it is.
std::string FillMarkers(std::string_view text, std::string_view value, std::string_view value2) {
    std::string out;
    out.reserve(text.size() + value.size() + value2.size());
    for (size_t at = 0; at < text.size();) {
        const char letter = MarkerAt(text, at);
        const std::string_view with = letter == 'x' || letter == 'X' ? value : letter ? value2 : std::string_view{};
        // An empty value leaves its marker in the text: the bracket is copied alone, and the
        // letter and closing bracket follow as ordinary characters.
        if (!with.empty()) {
            out.append(with);
            at += 3;
        } else {
            out.push_back(text[at++]);
        }
    }
    return out;
}

// Puts a space after the characters at index 5, 10, 15 and so on, so the first group has six
// characters and later ones five: twelve characters become 6 + 5 + 1. With keepMarkers, a space
// due right after a marker's bracket or letter is dropped, not moved, so the marker stays whole
// for FillMarkers to find.
std::string InsertSpaces(std::string_view value, bool keepMarkers) {
    std::string out;
    out.reserve(value.size() + value.size() / 5);
    char32_t previous = 0;
    for (size_t at = 0, index = 0; at < value.size(); ++index) {
        const size_t start = at;
        // DecodeUtf8 moves `at` past the character, so the slice from `start` copies all its bytes
        // and no space lands inside a multi-byte character.
        const char32_t c = eng::DecodeUtf8(value, at);
        out.append(value.substr(start, at - start));
        const bool insideMarker = c == U'<' || c == U'>' ||
                                  (previous == U'<' && (c == U'x' || c == U'X' || c == U'y' || c == U'Y'));
        if (index > 0 && index % 5 == 0 && !(keepMarkers && insideMarker)) out.push_back(' ');
        previous = c;
    }
    return out;
}

// Chinese and Japanese share characters but draw some of them differently.
void UseFontsFor(int id) {
    // An id outside kLanguages, such as -1, gets the fonts of language 0.
    const bool ours = id >= 0 && static_cast<size_t>(id) < kLanguages.size();
    eng::FontLibrary::Get().SetLanguage(kLanguages[ours ? static_cast<size_t>(id) : 0].code);
}

}  // namespace

void LocalizationManager::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    scene().DontDestroyOnLoad(sceneObject());
    if (currentLanguageID() == -1)
        currentLanguageID(0);
    else
        UseFontsFor(currentLanguageID());

    languages.clear();
    for (size_t id = 0; id < languageFiles.size(); ++id) {
        const LanguageFile& file = languageFiles[id];
        Language language{std::filesystem::path(file.name).stem().string(), static_cast<int>(id), {}};
        // An unreadable file still adds a language, with an empty table, so positions in
        // `languages` stay equal to ids and Lookup turns to the first table for its keys.
        if (!file.text) {
            const std::string fallback = id == 0 ? " has no texts" : " falls back to " + languages.front().languageString;
            eng::Log(DataFileError(file.name, "", "cannot be read; " + language.languageString + fallback));
        } else {
            TextTable table = ParseTextTable(*file.text, file.name);
            for (const std::string& problem : table.problems) eng::Log(problem);
            language.KeyValues = std::move(table.KeyValues);
        }
        languages.push_back(std::move(language));
    }
}

int LocalizationManager::currentLanguageID() const { return SavedKeys::CurrentLanguageId.Get(); }

void LocalizationManager::currentLanguageID(int id) {
    SavedKeys::CurrentLanguageId.Set(id);
    UseFontsFor(id);
}

// Only text found in the Chinese or Japanese table is spaced out; the English fallback comes back
// as written, even while one of those two is the current language.
std::optional<std::string> LocalizationManager::Lookup(const std::string& key) const {
    const int id = currentLanguageID();
    if (id >= 0 && static_cast<size_t>(id) < languages.size()) {
        const auto& table = languages[static_cast<size_t>(id)].KeyValues;
        if (const auto found = table.find(key); found != table.end()) {
            const std::string& text = found->second;
            // Length is counted in characters, not bytes: eight Chinese characters go out
            // untouched, nine get a space.
            if ((id != kChineseId && id != kJapaneseId) || eng::CountCodePoints(text) <= kLongestUnspacedText) return text;
            return HasMarker(text) ? InsertSpacesWithValueInChinese(text) : InsertSpacesInChinese(text);
        }
    }
    if (!languages.empty()) {
        const auto& english = languages.front().KeyValues;
        if (const auto found = english.find(key); found != english.end()) return found->second;
    }
    return std::nullopt;
}

// What a key no language has shows: nothing, unless the manager sits on a display of its own.
std::string LocalizationManager::Missing() const {
    const eng::Text* own = GetComponent<eng::Text>();
    return own ? own->text : std::string();
}

std::string LocalizationManager::GetText(const std::string& key, std::string_view value, std::string_view value2) const {
    const std::optional<std::string> text = Lookup(key);
    return text ? FillMarkers(*text, value, value2) : Missing();
}

std::string LocalizationManager::GetTextReplacement(const std::string& key, std::string_view ToReplace,
                                                    std::string_view ReplaceWith) const {
    const std::optional<std::string> text = Lookup(key);
    return text ? ReplaceAll(*text, ToReplace, ReplaceWith) : Missing();
}

std::string LocalizationManager::InsertSpacesInChinese(std::string_view value) { return InsertSpaces(value, false); }

std::string LocalizationManager::InsertSpacesWithValueInChinese(std::string_view value) { return InsertSpaces(value, true); }

void LocalizationManager::ChangeLanguage(int ID) {
    currentLanguageID(ID);
    RefreshTexts();
}

// Choosing the language already in use does nothing. Another one is saved first and the current
// scene loaded again after, whereas ChangeLanguage keeps the scene and calls RefreshTexts.
void LocalizationManager::SetLanguage(int id) {
    if (id == currentLanguageID()) return;
    currentLanguageID(id);
    world().LoadScene(scene().name());
}

void LocalizationManager::DetectLanguageAndSetIt() {
    if (currentLanguageID() != -1) return;
    currentLanguageID(LanguageIdForDevice(eng::Platform::Get().language->Tag()));
}
