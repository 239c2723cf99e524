// Only http and https addresses from the server are ever opened.
#include <gtest/gtest.h>

#include "platform/url_opener.h"

namespace {

TEST(UrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    // Beside foreign schemes the refused rows hold near misses: no host after the slashes, a blank
    // or line break inside, a leading blank, and httpsx, which merely begins like https.
    const Case cases[] = {
        {"https://store.example/app?id=1", true},
        {"http://news.example", true},
        {"HTTPS://Store.Example/", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"bazaar://details?id=x", false},
        {"ftp://files.example", false},
        {"https://a.example/ b", false},
        {"https://a.example/\nb", false},
        {" https://a.example", false},
        {"httpsx://a.example", false},
        {"", false},
        {"--help", false},
    };
    for (const auto& c : cases) {
        // Collects what reaches the opener, so that the return value and the actual call are
        // checked against each other.
        std::vector<std::string> opened;
        const bool result =
            platform::OpenWebAddress(c.url, [&](const std::string& url) { opened.push_back(url); });
        EXPECT_EQ(result, c.opened) << c.url;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) {
            // The address must arrive unchanged, capitals included.
            EXPECT_EQ(opened[0], c.url);
        }
    }
}

}  // namespace
