// Reading a language code and tag out of locale names and the environment.
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

#include "engine/core/Ascii.h"

namespace eng {

// Built on Tag(), so an implementation supplies only that.
std::string DeviceLanguage::Code() const {
    const std::string code = LanguageFromLocale(Tag());
    return code.empty() ? "en" : code;
}

std::string LanguageFromLocale(std::string_view locale) {
    // Without a separator find_first_of returns npos, and substr then takes the whole name, as for
    // "fr".
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language.size() < 2 || language.size() > 3) return {};  // "C" lands here too
    std::string code;
    for (const char c : language) {
        const char lower = AsciiLower(c);
        if (lower < 'a' || lower > 'z') return {};
        code.push_back(lower);
    }
    return code;
}

std::string TagFromLocale(std::string_view locale) {
    std::string tag = LanguageFromLocale(locale);
    if (tag.empty()) return {};
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // The language is already in the tag in lower case, so the copy resumes right after it:
    // "EN_us" starts as "en" and gains "-us", case kept.
    for (size_t at = tag.size(); at < name.size(); ++at) {
        const char c = name[at];
        const bool separator = c == '_' || c == '-';
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // A separator must be followed by something other than a separator, so "en_" and "en__US"
        // give an empty result.
        if (separator && (at + 1 == name.size() || name[at + 1] == '_' || name[at + 1] == '-')) return {};
        if (!separator && !alphanumeric) return {};
        tag.push_back(separator ? '-' : c);
    }
    return tag;
}

std::string TagFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but a set one ends the search even without a
        // language: LC_ALL=C gives an empty tag whatever LANG holds.
        if (value && *value) return TagFromLocale(value);  // the first one set decides
    }
    return {};
}

}  // namespace eng
