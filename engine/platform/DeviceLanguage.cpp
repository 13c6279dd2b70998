// Reading a language code out of locale names and the environment.
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

namespace eng {

std::string LanguageFromLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.size() < 2 || language.size() > 3) return {};  // "C" lands here too
    std::string code;
    for (const char c : language) {
        if (c >= 'A' && c <= 'Z') code.push_back(static_cast<char>(c - 'A' + 'a'));
        else if (c >= 'a' && c <= 'z') code.push_back(c);
        else return {};
    }
    return code;
}

std::string LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageFromLocale(value);  // the first one set decides
    }
    return {};
}

}  // namespace eng
