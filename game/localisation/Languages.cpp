#include "game/localisation/Languages.h"

#include <string>

#include "engine/core/Ascii.h"
#include "engine/platform/DeviceLanguage.h"

namespace {

// Chinese written in Simplified (Hans; mainland China, Singapore, Malaysia) or Traditional
// characters (Hant; Taiwan, Hong Kong, Macao): our Chinese table is for both.
bool NamesAChineseScript(std::string_view tag) {
    for (size_t start = tag.find('-'); start != std::string_view::npos;) {
        const size_t end = tag.find('-', start + 1);
        const std::string_view subtag = tag.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        for (const std::string_view known : {"Hans", "Hant", "CN", "SG", "MY", "TW", "HK", "MO"})
            if (eng::EqualsIgnoringCase(subtag, known)) return true;
        start = end;
    }
    return false;
}

}  // namespace

std::optional<int> LanguageIdFromCode(std::string_view code) {
    for (size_t id = 0; id < kLanguages.size(); ++id)
        if (eng::EqualsIgnoringCase(kLanguages[id].code, code)) return static_cast<int>(id);
    return std::nullopt;
}

int LanguageIdForDevice(std::string_view tag) {
    const std::string code = eng::LanguageFromLocale(tag);
    if (code == "zh") return NamesAChineseScript(tag) ? kChineseId : 0;
    return LanguageIdFromCode(code).value_or(0);  // English, Estonian, Faroese, Finnish and the rest: 0
}
