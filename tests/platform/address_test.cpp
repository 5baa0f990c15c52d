/*
 * Checks percent-escaping of text for a query, and the sorting of addresses into those that may
 * serve as a server and those that may be opened. The second is the wider group: in the table each
 * secure address also opens, while plain http to another host and store schemes only open.
 */
#include "platform/address.h"

#include <gtest/gtest.h>

namespace whisk {
namespace {

TEST(Address, EscapesOnlyWhatWouldAlterAQuery) {
    EXPECT_EQ(escapeForQuery("a,b/c:d?e@f_-.~"), "a,b/c:d?e@f_-.~");
    EXPECT_EQ(escapeForQuery("1&x=2#%+ \n\x7f"), "1%26x%3D2%23%25%2B%20%0A%7F");
    // Escaping works on bytes, so the two UTF-8 bytes of é, C3 and A9, become two escapes with
    // upper-case digits.
    EXPECT_EQ(escapeForQuery("é"), "%C3%A9");
}

TEST(Address, KnowsWhatMayBeAServerAndWhatMayBeOpened) {
    const struct {
        std::string_view url;
        bool secure;
        bool opens;
    } cases[] = {
        {"https://example.com/a?b", true, true},
        {"HTTPS://example.com/", true, true},
        {"http://127.0.0.1:8080/", true, true},
        {"http://localhost/", true, true},
        {"http://[::1]:80/", true, true},
        {"http://example.com/", false, true},
        {"http://127.0.0.1.example.com/", false, true},
        {"http://127.0.0.1@example.com/", false, true},
        {"market://details?id=com.example", false, true},
        {"itms-apps://apps.example/id1", false, true},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"--help", false, false},
        {"example.com", false, false},
        {"https://example.com/\n; reboot", false, false},
        {"", false, false},
    };
    for (const auto& [url, secure, opens] : cases) {
        EXPECT_EQ(isSecureAddress(url), secure) << url;
        EXPECT_EQ(isWebOrStoreAddress(url), opens) << url;
    }
}

}  // namespace
}  // namespace whisk
