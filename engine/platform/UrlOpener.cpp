// The address check shared by every UrlOpener.
#include "engine/platform/UrlOpener.h"


#include "engine/core/Ascii.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The scheme as the address names it: a letter, then letters, digits, '+', '-' or '.', up to
// the first ':'. Empty when the address does not start with one.
std::string_view SchemeOf(std::string_view url) {
    if (url.empty() || !IsAsciiAlpha(url[0])) return {};
    for (size_t i = 1; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':') return url.substr(0, i);
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

bool IsWebScheme(std::string_view scheme) {
    return EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https");
}

// Printable ASCII only. Spaces and control characters could split the address into something
// else on the way to the browser; anything beyond ASCII must arrive percent-encoded.
bool IsPrintableAscii(std::string_view s) {
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) return false;
    }
    return true;
}

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const std::string_view scheme = SchemeOf(url);
    if (!IsWebScheme(scheme) || !IsPrintableAscii(url)) return false;
    std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//")) return false;
    rest.remove_prefix(2);
    // The authority runs to the path, query or fragment; its host follows any "user@" and
    // stops at a port.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) return authority.size() > 2;  // an IPv6 literal
    return !authority.substr(0, authority.find(':')).empty();
}

bool UrlOpener::OpenUrl(std::string_view url) {
    if (IsOpenableUrl(url)) return Open(std::string(url));
    const std::string_view scheme = SchemeOf(url);
    // An overlong "scheme" is more likely a whole address without one; keep it out of the log.
    if (scheme.empty() || scheme.size() > 32 || IsWebScheme(scheme))
        Log("refused to open a malformed address");
    else
        Log("refused to open a " + Lowered(scheme) + " address");
    return false;
}

}  // namespace eng
