// LocalizationManager: every text on screen goes through GetText(key). Until the language
// tables are in, a key reads as itself, so screens already carry the keys they will need.
#pragma once

#include <string>

#include "game/utility/MakeSingleton.h"

class LocalizationManager : public MakeSingleton<LocalizationManager> {
public:
    int currentLanguageId = 0;  // 0 is the first language of the tables
    std::string GetText(const std::string& key) const { return key; }
    // The text of `key` with its "<x>" marker replaced by `value`.
    std::string GetText(const std::string& key, const std::string& value) const {
        std::string text = GetText(key);
        if (const size_t at = text.find("<x>"); at != std::string::npos) text.replace(at, 3, value);
        return text;
    }
};
