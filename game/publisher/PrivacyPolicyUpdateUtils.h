// PrivacyPolicyUpdateUtils: the language helpers of the privacy-policy notice. The notice's
// texts come keyed by the publisher's upper-case language codes ("EN", "FR", "ZH"), which are
// not the game's own language table: Korean and Portuguese have notice texts but no game texts.
#pragma once

#include <string>
#include <string_view>

#include "game/publisher/PrivacyPolicyUpdateConfig.h"

struct PrivacyPolicyUpdateUtils {
    // The publisher's code for the device's language.
    static std::string GetDeviceLanguageCode();
    // The publisher's code for an ISO 639 code ("zh" -> "ZH", "pt" -> "PT"); "EN" for any
    // language the publisher writes no texts in. Chinese counts whatever its script.
    static std::string LanguageCodeFor(std::string_view isoCode);
    // The text for `langCode`, else the "EN" one, else `fallback` (also for an empty map).
    static std::string GetLocalizedValue(const LocalizedTexts& map, std::string_view langCode, std::string_view fallback);
};
