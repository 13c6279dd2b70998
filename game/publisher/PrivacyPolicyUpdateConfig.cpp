// The loader of the "privacyPolicy" record: the one place its JSON is read.
#include "game/publisher/PrivacyPolicyUpdateConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/UrlOpener.h"
#include "game/utility/DataFile.h"

namespace {

using nlohmann::json;

constexpr std::string_view kRecord = "privacyPolicy";
// Bounds the record as a whole, and can bite before the limits below: 32 languages of 4000-byte
// details would be 128000 bytes, over these 65536.
constexpr size_t kMaxRecordBytes = 64 * 1024;
constexpr size_t kMaxIdBytes = 64;
constexpr size_t kMaxLanguages = 32;
constexpr size_t kMaxLanguageCodeBytes = 16;
constexpr size_t kMaxHeaderBytes = 200;
constexpr size_t kMaxDetailsBytes = 4000;
constexpr size_t kMaxButtonBytes = 60;
constexpr size_t kMaxUrlBytes = 2048;
constexpr size_t kMaxDateBytes = 32;

// Throws, so the first bad field ends the whole reading and callers need no return after it.
// ReadPrivacyPolicyUpdateConfig catches the problem and words it.
[[noreturn]] void Refuse(std::string entry, std::string problem) { throw DataFileProblem{std::move(entry), std::move(problem)}; }

// A member written as null counts as present here and is refused by the caller's type check
// instead.
const json& Member(const json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end()) Refuse(name, "is missing");
    return *found;
}

bool IsKeySafe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// Line breaks may shape a body text; no other control character belongs on screen.
bool HasControlCharacters(std::string_view text, bool lineBreaks) {
    return std::any_of(text.begin(), text.end(), [lineBreaks](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would pass
        // for control characters below 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && !(lineBreaks && c == '\n')) || byte == 0x7f;
    });
}

std::string Text(const json& record, const char* name, size_t maxBytes) {
    const json& value = Member(record, name);
    if (!value.is_string()) Refuse(name, "must be a text");
    std::string text = value.get<std::string>();
    // Counts bytes, not letters: an accented letter in UTF-8 takes two or more. An empty text
    // passes.
    if (text.size() > maxBytes) Refuse(name, "is longer than " + std::to_string(maxBytes) + " bytes");
    if (HasControlCharacters(text, false)) Refuse(name, "holds control characters");
    return text;
}

LocalizedTexts Texts(const json& record, const char* name, size_t maxBytes, bool lineBreaks) {
    const json& value = Member(record, name);
    if (!value.is_object()) Refuse(name, "must be an object of language codes and texts");
    if (value.size() > kMaxLanguages) Refuse(name, "has more than " + std::to_string(kMaxLanguages) + " languages");
    LocalizedTexts texts;
    for (const auto& [code, text] : value.items()) {
        // The code is checked before it becomes part of an entry name, so the problems reported
        // below quote only short, plain codes.
        if (code.empty() || code.size() > kMaxLanguageCodeBytes || !std::all_of(code.begin(), code.end(), IsKeySafe))
            Refuse(name, "has an entry that is not named by a language code");
        const std::string entry = std::string(name) + "." + code;
        if (!text.is_string()) Refuse(entry, "must be a text");
        std::string words = text.get<std::string>();
        if (words.size() > maxBytes) Refuse(entry, "is longer than " + std::to_string(maxBytes) + " bytes");
        if (HasControlCharacters(words, lineBreaks)) Refuse(entry, "holds control characters");
        texts.emplace(code, std::move(words));
    }
    return texts;
}

// Each value's type is checked before get, because a mismatch there would throw the library's type
// error, which neither catch in ReadPrivacyPolicyUpdateConfig takes. A refusal midway drops the
// half-filled config.
PrivacyPolicyUpdateConfig Read(const json& record) {
    if (!record.is_object()) Refuse("", "must be an object");
    PrivacyPolicyUpdateConfig config;
    const json& enable = Member(record, "Enable");
    if (!enable.is_boolean()) Refuse("Enable", "must be true or false");
    config.Enable = enable.get<bool>();
    config.Id = Text(record, "Id", kMaxIdBytes);
    if (!std::all_of(config.Id.begin(), config.Id.end(), IsKeySafe))
        Refuse("Id", "may hold only letters, digits, '-', '_' and '.'");
    config.Header = Texts(record, "Header", kMaxHeaderBytes, false);
    config.Details = Texts(record, "Details", kMaxDetailsBytes, true);
    config.ViewPolicyButton = Texts(record, "ViewPolicyButton", kMaxButtonBytes, false);
    config.Url = Text(record, "Url", kMaxUrlBytes);
    if (!config.Url.empty() && !eng::IsOpenableUrl(config.Url)) Refuse("Url", "is not a plain http or https address");
    // Only length and control characters are checked here. An ill-written day still gives a
    // config, and ShouldShowNotice turns it down when ParseIsoDay cannot read it.
    config.Date = Text(record, "Date", kMaxDateBytes);
    return config;
}

}  // namespace

PrivacyPolicyRead ReadPrivacyPolicyUpdateConfig(std::string_view text) {
    // Measured before parsing, so an oversized record costs no parsing work.
    if (text.size() > kMaxRecordBytes)
        return {std::nullopt, DataFileError(kRecord, "", "is longer than " + std::to_string(kMaxRecordBytes) + " bytes")};
    // Both kinds of failure leave as a result with an empty config and a filled problem, so the
    // caller tests config and needs no handler for them.
    try {
        return {Read(json::parse(text)), {}};
    } catch (const json::parse_error& e) {
        // By position only: the parser's message quotes the text it stopped at, which here
        // comes from outside and may be long or not even UTF-8.
        return {std::nullopt, DataFileError(kRecord, "", "is not JSON (stopped at byte " + std::to_string(e.byte) + ")")};
    } catch (const DataFileProblem& p) {
        return {std::nullopt, DataFileError(kRecord, p.entry, p.problem)};
    }
}
