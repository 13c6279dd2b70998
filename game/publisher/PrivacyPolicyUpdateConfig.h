// PrivacyPolicyUpdateConfig: the publisher's remote record "privacyPolicy", which says whether
// a revised privacy policy is to be announced, from which day, and in which words.
//
// The record comes from outside the game, so it is read strictly: every field present with its
// type, texts of a sensible length without control characters, an Id fit for a store key, and
// an address that is empty or plain http(s). Anything else is refused whole, with the problem.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Language code ("EN", "FR") -> text.
using LocalizedTexts = std::map<std::string, std::string, std::less<>>;

struct PrivacyPolicyUpdateConfig {
    bool Enable = false;
    std::string Id;               // the revision; its acknowledgement is stored under it
    LocalizedTexts Header;
    LocalizedTexts Details;       // may hold "{APP_NAME}"
    LocalizedTexts ViewPolicyButton;
    std::string Url;              // empty, or an http or https address
    std::string Date;             // "yyyy-MM-dd": the first day the notice may show
};

struct PrivacyPolicyRead {
    std::optional<PrivacyPolicyUpdateConfig> config;
    std::string problem;  // "privacyPolicy: Url: ..." when config is empty
};

// Reads the record's JSON text.
PrivacyPolicyRead ReadPrivacyPolicyUpdateConfig(std::string_view json);
