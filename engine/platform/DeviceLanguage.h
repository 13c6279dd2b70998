// DeviceLanguage: the language the player set on the device, as a BCP 47 tag ("en-US",
// "zh-CN", "zh-Hant-TW", "fr") and as the lower-case ISO 639 code inside it ("en", "zh",
// "fr"). The game picks its text tables from it; the region or script in the tag is what
// tells Simplified and Traditional Chinese from Chinese named without either.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class DeviceLanguage {
public:
    virtual ~DeviceLanguage() = default;
    // Never empty: "en" when the system names no usable language. The region and script
    // are there when the system names them.
    virtual std::string Tag() const = 0;
    std::string Code() const;
};

// The language part of a POSIX or BCP 47 locale name: "zh_CN.UTF-8" -> "zh", "pt-BR" -> "pt".
// Empty for names that carry no language ("C", "POSIX", "").
std::string LanguageFromLocale(std::string_view locale);

// A POSIX or BCP 47 locale name as a BCP 47 tag, without encoding and modifier:
// "zh_CN.UTF-8" -> "zh-CN", "sr_RS@latin" -> "sr-RS", "zh-Hans" -> "zh-Hans", "EN" -> "en".
// Empty for names that carry no language, and for subtags that are not letters and digits.
std::string TagFromLocale(std::string_view locale);

// The tag of the first of LC_ALL, LC_MESSAGES and LANG that is set, which is the one the C
// library would use for messages. Empty when none names a language.
std::string TagFromEnvironment();

class FakeDeviceLanguage final : public DeviceLanguage {
public:
    std::string Tag() const override { return tag; }
    std::string tag = "en";
};

}  // namespace eng
