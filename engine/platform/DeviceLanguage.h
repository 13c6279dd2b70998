// DeviceLanguage: the language the player set on the device, as a lower-case ISO 639 code
// ("en", "zh", "fr", "de", "ja", "ru", "es"...). The game picks its text tables from it.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class DeviceLanguage {
public:
    virtual ~DeviceLanguage() = default;
    // Never empty: "en" when the system names no usable language.
    virtual std::string Code() const = 0;
};

// The language part of a POSIX or BCP 47 locale name: "zh_CN.UTF-8" -> "zh", "pt-BR" -> "pt".
// Empty for names that carry no language ("C", "POSIX", "").
std::string LanguageFromLocale(std::string_view locale);

// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set, which is the one the C
// library would use for messages. Empty when none names a language.
std::string LanguageFromEnvironment();

class FakeDeviceLanguage final : public DeviceLanguage {
public:
    std::string Code() const override { return code; }
    std::string code = "en";
};

}  // namespace eng
