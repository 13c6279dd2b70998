/*
 * Checks which addresses may be handed to the system's opener and what is logged about those
 * refused. The first test covers the rule by itself; the second goes through the fake opener,
 * which records the addresses it accepted.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

TEST(UrlOpener, OnlyPlainWebAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"http://example.org", true},
        {"https://example.org/privacy?lang=fr#top", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"hTTp://example.org:8080/", true},
        {"https://[::1]/", true},
        {"https://user@example.org/", true},
        {"javascript:alert(1)", false},
        {"javascript://example.org/%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.org", false},
        {"data:text/html,<b>hi</b>", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"httpx://example.org", false},
        {"http://x y", false},
        {"  http://x", false},
        {"http://x\n", false},
        {"http://exa\nmple.org", false},
        {"http://x\t", false},
        {"http://exa\x7Fmple.org", false},
        {"https://ex\xC3\xA9mple.org", false},
        {"", false},
        {"http:", false},
        {"http:example.org", false},
        {"http://", false},
        {"http:///path", false},
        {"https://user@/", false},
        {"https://:443/", false},
        {"example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::IsOpenableUrl(c.url), c.openable) << '"' << c.url << '"';
    // The length is given because a plain C string would end at the NUL: 8 characters before it,
    // the NUL and 5 after it make 14.
    EXPECT_FALSE(eng::IsOpenableUrl(std::string_view("http://x\0.evil", 14))) << "embedded NUL";
}

TEST(UrlOpener, RefusedAddressesAreLoggedByTheirSchemeOnly) {
    eng::LogCapture log;
    eng::FakeUrlOpener opener;
    struct Case {
        const char* url;
        const char* logged;
    };
    // A foreign scheme is named in lower case, as FILE becomes file; an http or https address with
    // a bad character or a leading space is only called malformed.
    const Case cases[] = {
        {"javascript:fetch('/steal?token=abc123')", "refused to open a javascript address"},
        {"FILE:///home/me/secret-abc123", "refused to open a file address"},
        {"http://example.org/?token=abc123 x", "refused to open a malformed address"},
        {" https://example.org/?token=abc123", "refused to open a malformed address"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison covers one refusal alone.
        log.Clear();
        EXPECT_FALSE(opener.OpenUrl(c.url)) << c.url;
        EXPECT_EQ(log.Text(), std::string(c.logged) + "\n") << c.url;
        EXPECT_FALSE(log.Contains("abc123")) << "the rest of the address stays out of the log";
    }
    EXPECT_TRUE(opener.opened.empty());

    log.Clear();
    EXPECT_TRUE(opener.OpenUrl("https://example.org/help"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/help"});
    EXPECT_EQ(log.Text(), "");
}
