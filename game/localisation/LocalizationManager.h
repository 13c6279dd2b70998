// LocalizationManager: every text on screen goes through GetText(key). Until the language
// tables are in, a key reads as itself, so screens already carry the keys they will need.
#pragma once

#include <string>

#include "game/utility/MakeSingleton.h"

class LocalizationManager : public MakeSingleton<LocalizationManager> {
public:
    int currentLanguageId = 0;  // 0 is the first language of the tables
    std::string GetText(const std::string& key) const { return key; }
};
