/*
 * Checks how a locale name is cut down to a language code or a language tag, and which environment
 * variable supplies the name. The string conversions run from tables, and a fake device shows the
 * step from tag to code. The environment test sets LC_ALL, LC_MESSAGES and LANG through scoped
 * guards, so each row starts from a known state and the process gets its own values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <string>

#include "engine/platform/DeviceLanguage.h"

TEST(DeviceLanguage, LocaleNamesGiveTheirLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "en"}, {"zh_CN.UTF-8", "zh"}, {"fr", "fr"},   {"de_DE@euro", "de"}, {"ja_JP.eucJP", "ja"},
        {"ru_RU", "ru"},       {"es-419", "es"},      {"pt-BR", "pt"}, {"FIL_PH", "fil"},   {"EN", "en"},
        {"C", ""},             {"C.UTF-8", ""},       {"POSIX", ""},  {"", ""},            {"e1_US", ""},
        {"english", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::LanguageFromLocale(c.locale), c.language) << '"' << c.locale << '"';
}

TEST(DeviceLanguage, LocaleNamesGiveTheirTag) {
    struct Case {
        const char* locale;
        const char* tag;
    };
    // The language part is lowercased but the region keeps its case, so EN_us gives en-us. A
    // malformed rest rejects the whole name: zh_ gives nothing, not zh.
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW.Big5", "zh-TW"},   {"zh-Hans-CN", "zh-Hans-CN"}, {"zh", "zh"},
        {"sr_RS@latin", "sr-RS"}, {"EN_us", "en-us"},        {"es-419", "es-419"},         {"C.UTF-8", ""},
        {"zh_", ""},              {"zh__CN", ""},            {"zh_C N", ""},               {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::TagFromLocale(c.locale), c.tag) << '"' << c.locale << '"';

    eng::FakeDeviceLanguage device;
    // The last pair covers the fallback: a tag that names no language gives en.
    for (const auto& [tag, code] : {std::pair{"zh-Hant-TW", "zh"}, {"fr", "fr"}, {"C", "en"}}) {
        device.tag = tag;
        EXPECT_EQ(device.Code(), code) << tag;
    }
}

namespace {

// Sets (or unsets, for null) an environment variable for the life of the guard.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DeviceLanguage, TheFirstLocaleVariableSetDecides) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* tag;
    };
    const Case cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr-FR"},
        {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "de-DE"},
        {"ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ja-JP"},
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", "de-DE"},  // set but empty counts as unset
        {"C", "de_DE.UTF-8", "fr_FR.UTF-8", ""},      // C names no language, and it overrides
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        const ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(eng::TagFromEnvironment(), c.tag)
            << (c.all ? c.all : "-") << ' ' << (c.messages ? c.messages : "-") << ' ' << (c.lang ? c.lang : "-");
    }
}
