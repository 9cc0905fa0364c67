/*
 * Checks both halves of making a share link: NormaliseLinkBase accepts or refuses the address the
 * link is built on, and ShareLink appends the code and the format version to it as a fragment.
 */
#include "worldcode/ShareLink.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

struct BaseCase {
    const char* given;
    // What is left after trimming blanks and cutting the fragment; nullopt means the address is
    // refused.
    std::optional<std::string> used;
};

TEST(ShareLinkTest, OnlyHttpAddressesServeAsBaseWithoutTheirFragment) {
    // The scheme may be in capitals and keeps its spelling, and a query stays. A host is required,
    // a port needs digits, and user names, backslashes, inner spaces and control characters are
    // refused. The split literals keep the c of "cher" from being read as part of the \xBC escape.
    const BaseCase cases[] = {
        {"https://hexwright.github.io/play/", "https://hexwright.github.io/play/"},
        {"  HTTP://example.org/board?x=1#old&w=2 \n", "HTTP://example.org/board?x=1"},
        {"http://localhost:8000", "http://localhost:8000"},
        {"", std::nullopt},
        {"https://", std::nullopt},
        {"https:///etc/passwd", std::nullopt},
        {"javascript:alert(1)//https://x.org", std::nullopt},
        {"file:///home/user/page.html", std::nullopt},
        {"example.org/play", std::nullopt},
        {"https://example.org/a b", std::nullopt},
        {"https://example.org/\x01x", std::nullopt},
        {"http://:", std::nullopt},
        {"https://?", std::nullopt},
        {"https://@", std::nullopt},
        {"https://evil.example\\@good.example/", std::nullopt},
        {"https://user@example.org/", std::nullopt},
        {"https://example.org\\play", std::nullopt},
        {"https://.:80/", std::nullopt},
        {"https://example.org:/", std::nullopt},
        {"https://example.org:80x/", std::nullopt},
        {"https://example.org:8080/play/", "https://example.org:8080/play/"},
        {"https://[::1]:8000/", "https://[::1]:8000/"},
        {"https://[::1]/", "https://[::1]/"},
        {"https://b\xC3\xBC"
         "cher.example/",
         "https://b\xC3\xBC"
         "cher.example/"},
        {"https://example.org?x=1", "https://example.org?x=1"},
    };
    for (const BaseCase& c : cases)
        EXPECT_EQ(NormaliseLinkBase(c.given), c.used) << '"' << c.given << '"';
}

TEST(ShareLinkTest, LinkCarriesTheCodeAndTheFormatVersion) {
    // The + and / of the code go in unescaped.
    EXPECT_EQ(ShareLink("https://hexwright.github.io/play/", "GYls+S/J6g"),
              "https://hexwright.github.io/play/#w=GYls+S/J6g&v=1");
}

}  // namespace
}  // namespace hexwright
