// ShippedTexts: the game's own language tables in the running world's LocalizationManager,
// loaded as the game loads them at start-up, so a test reads what a player would.
// For test programs that know SCRUBBO_SOURCE_DIR.
#pragma once

#include "game/localisation/LanguageFiles.h"
#include "game/localisation/LocalizationManager.h"

inline LocalizationManager& LoadShippedTexts() {
    LocalizationManager& texts = *LocalizationManager::Instance();
    texts.languageFiles = ReadLanguageFiles(SCRUBBO_SOURCE_DIR "/assets/lang");
    texts.Initialize();
    return texts;
}
