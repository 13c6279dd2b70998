// UrlOpener: opens a web address in the system browser. Only plain http and https addresses
// are let through; everything else (javascript:, file:, intent and app schemes...) is refused
// and logged by its scheme alone, since the rest of an address may carry tokens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// True for a well-formed http:// or https:// address (scheme in any case) with a host, in
// printable ASCII only: no spaces or control characters, and anything else percent-encoded.
bool IsOpenableUrl(std::string_view url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Checks the address, then hands it to the platform. False when refused or when the
    // platform could not open it.
    bool OpenUrl(std::string_view url);

protected:
    // Only ever called with an address IsOpenableUrl accepted.
    virtual bool Open(const std::string& url) = 0;
};

// Remembers the addresses it was asked to open, after the check.
class FakeUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace eng
