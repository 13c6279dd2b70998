// Languages: the seven languages the game is written in. A language's position in kLanguages
// is its id: the id the preference store keeps, the order the text tables are read in, and
// the flag the settings screen shows. Language 0, English, is what every other falls back to.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct LanguageInfo {
    std::string_view name;  // in English; also the name of its table file, with ".txt"
    std::string_view code;  // ISO 639-1
};

inline constexpr std::array<LanguageInfo, 7> kLanguages{{
    {"English", "en"},
    {"Chinese", "zh"},  // Simplified
    {"French", "fr"},
    {"German", "de"},
    {"Japanese", "ja"},
    {"Russian", "ru"},
    {"Spanish", "es"},
}};

// The languages written without spaces between words, whose texts get spaces to wrap at.
inline constexpr int kChineseId = 1;
inline constexpr int kJapaneseId = 4;
static_assert(kLanguages[kChineseId].code == "zh" && kLanguages[kJapaneseId].code == "ja");

// "ja" -> 4; nothing for a code that is not one of ours.
std::optional<int> LanguageIdFromCode(std::string_view code);

// The language to start a player on whose device is set to `tag` (a BCP 47 tag such as
// "fr-CA" or "zh-Hant-TW"): the one of ours it names, else English. Chinese counts only with
// a script or region that says Simplified or Traditional; plain "zh" reads as English.
int LanguageIdForDevice(std::string_view tag);
