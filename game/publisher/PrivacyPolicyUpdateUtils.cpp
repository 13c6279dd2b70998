/*
 * Turns the device's language into the publisher's code and picks a text by such a code, so the
 * first result can serve as the key of the second.
 */
#include "game/publisher/PrivacyPolicyUpdateUtils.h"

#include <array>

#include "engine/core/Ascii.h"
#include "engine/platform/Platform.h"

std::string PrivacyPolicyUpdateUtils::GetDeviceLanguageCode() {
    return LanguageCodeFor(eng::Platform::Get().language->Code());
}

std::string PrivacyPolicyUpdateUtils::LanguageCodeFor(std::string_view isoCode) {
    struct Written {
        std::string_view iso, publisher;
    };
    constexpr std::array<Written, 8> kWritten{{{"zh", "ZH"}, {"fr", "FR"}, {"de", "DE"}, {"ja", "JA"},
                                               {"ko", "KO"}, {"pt", "PT"}, {"ru", "RU"}, {"es", "ES"}}};
    // Case does not matter: "fr" and "FR" both give "FR", while "it" matches no row and falls
    // through to "EN".
    for (const Written& language : kWritten)
        if (eng::EqualsIgnoringCase(isoCode, language.iso)) return std::string(language.publisher);
    return "EN";
}

std::string PrivacyPolicyUpdateUtils::GetLocalizedValue(const LocalizedTexts& map, std::string_view langCode,
                                                        std::string_view fallback) {
    // An entry that is present but empty still counts as found.
    if (const auto found = map.find(langCode); found != map.end()) return found->second;
    if (const auto found = map.find("EN"); found != map.end()) return found->second;
    return std::string(fallback);
}
