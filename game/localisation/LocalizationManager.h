// LocalizationManager: every text the player reads, looked up by key in the current language.
// It loads one text table per language at start-up (TextTable.h), keeps the chosen language in
// the preference store, fills the "<x>" and "<y>" markers of a text with values, falls back to
// English for a key the current language lacks, and tells the displays to read their texts
// again when the language changes. It lives for the whole run, across scene loads.
//
//   LocalizationManager::Instance()->GetText("next");
//   LocalizationManager::Instance()->GetText("got_coins", "1000");   // "You got 1000 coins!"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/localisation/LanguageFiles.h"
#include "game/utility/MakeSingleton.h"

struct Language {
    std::string languageString;  // the table's name, for messages
    int languageID = 0;          // its position in languageFiles
    std::unordered_map<std::string, std::string> KeyValues;
};

class LocalizationManager : public MakeSingleton<LocalizationManager> {
public:
    using Refresh = eng::Event<>;

    std::vector<LanguageFile> languageFiles;  // the position is the language id
    std::vector<Language> languages;          // loaded from them, in the same order
    Refresh RefreshAllText;                   // displays read their texts again
    bool isInitialized = false;

    // Start-up, once: keeps the manager across scene loads, stores language 0 when none is
    // chosen yet, and loads every file of languageFiles. A file that cannot be read gives an
    // empty language, so the ids stay in place; it and each line a table skips are one log line.
    void Initialize();

    // The stored language; -1 while none is chosen. Setting it also picks the fonts' forms of
    // the characters Chinese and Japanese share.
    int currentLanguageID() const;
    void currentLanguageID(int id);

    // The key's text in the current language, else in English, else empty. Chinese and
    // Japanese texts longer than eight characters get the spaces of InsertSpacesInChinese.
    // A value that is not empty takes the place of "<x>" (or "<X>"), value2 of "<y>" ("<Y>");
    // values are put in as they are, never read for markers themselves.
    std::string GetText(const std::string& key) const { return GetText(key, {}, {}); }
    std::string GetText(const std::string& key, std::string_view value) const { return GetText(key, value, {}); }
    std::string GetText(const std::string& key, std::string_view value, std::string_view value2) const;
    // The key's text with every `ToReplace` in it made `ReplaceWith` (when ToReplace is not empty).
    std::string GetTextReplacement(const std::string& key, std::string_view ToReplace, std::string_view ReplaceWith) const;

    // Texts of scripts written without spaces get some, so that displays which wrap only at
    // spaces can break them: one after the sixth character and after every fifth from there.
    // The second form never splits a "<x>" or "<y>" marker.
    static std::string InsertSpacesInChinese(std::string_view value);
    static std::string InsertSpacesWithValueInChinese(std::string_view value);

    // Stores the language and has every display read its text again, in place.
    void ChangeLanguage(int ID);
    void RefreshTexts() { RefreshAllText.Raise(); }
    // Stores a language other than the current one and loads the active scene again, so that
    // every text is built anew in it.
    void SetLanguage(int id);
    // With no language chosen yet, the one the device is set to (English when it is none of ours).
    void DetectLanguageAndSetIt();

private:
    // The key's text before values go in, spaced when the language wants it; nothing when
    // neither the current language nor English has the key.
    std::optional<std::string> Lookup(const std::string& key) const;
    std::string Missing() const;
};
