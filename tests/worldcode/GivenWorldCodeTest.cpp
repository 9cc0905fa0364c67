/*
 * Checks how pasted text, either a bare world code or a share link, is turned into a code that can
 * be decoded. TakeWorldCode sorts the text by origin and extracts the code, DecodeWorldCode then
 * opens it, and GivenWorldCodeProblem words the reason when a link opens no world. Bare codes pass
 * through unchanged, stray marks included, because the decoder skips characters outside its
 * alphabet.
 */
#include "worldcode/GivenWorldCode.h"

#include <gtest/gtest.h>

#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

// A 19-hex board of sea with a forest 8 and a port.
constexpr std::string_view kCode = "GEQABEQABEQABQYABEQABEQABEQAgAB";

struct GivenCase {
    std::string text;
    WorldCodeOrigin origin;
    // For a bare code this is the text unchanged; for a link it is the value of w with its escapes
    // undone. It can be non-empty even when the link opens no world.
    std::string code;
};

TEST(GivenWorldCodeTest, TakesTheCodeOutOfLinksAndLeavesCodesAsTheyAre) {
    const std::string code(kCode);
    // A w or v field makes a text a link, so "AB=CD" stays a code. A version other than 1, even an
    // empty one, gives NewerLink and outranks a missing world, as "#v=17&b=5" shows; no version at
    // all is accepted. A link escaped as a whole is unescaped twice: %252B becomes %2B, then +. A
    // broken escape such as %zz is kept as it is.
    const GivenCase cases[] = {
        {code, WorldCodeOrigin::Code, code},
        {"  " + code + ".\n", WorldCodeOrigin::Code, "  " + code + ".\n"},
        {"GEQA.BEQ ABE\nQAB", WorldCodeOrigin::Code, "GEQA.BEQ ABE\nQAB"},
        {"https://hexwright.github.io/play/#w=" + code + "&v=1", WorldCodeOrigin::Link, code},
        {"https://hexwright.github.io/play/#w=" + code + "&v=1.", WorldCodeOrigin::Link, code},
        {"See https://example.org/p#w=" + code + "&v=1 !", WorldCodeOrigin::Link, code},
        {"#w=" + code + "&v=1", WorldCodeOrigin::Link, code},
        {"w=" + code + "&v=1", WorldCodeOrigin::Link, code},
        {"#v=1&w=" + code + ".", WorldCodeOrigin::Link, code + "."},
        {"#w=" + code, WorldCodeOrigin::Link, code},
        {"https://example.org/p\n#w=GEQAB\nEQAB&v=1\n", WorldCodeOrigin::Link, "GEQAB\nEQAB"},
        {"#w=ab%2Bcd%2Fef&v=1", WorldCodeOrigin::Link, "ab+cd/ef"},
        {"https%3A%2F%2Fexample.org%2F%23w%3Dab%252Bcd%26v%3D1", WorldCodeOrigin::Link, "ab+cd"},
        // A '#' escaped in the link's base is part of the base.
        {"https://example.org/a%23b/#w=" + code + "&v=1", WorldCodeOrigin::Link, code},
        {"https://example.org/%2523w=AB/#w=" + code + "&v=1", WorldCodeOrigin::Link, code},
        {"https://example.org/?u=https%3A%2F%2Fexample.org%2F%2523x%2F%23w%3Dab%26v%3D1",
         WorldCodeOrigin::Link, "ab"},
        {"#w=ab%zzcd&v=1", WorldCodeOrigin::Link, "ab%zzcd"},
        {"#w=" + code + "&v=2", WorldCodeOrigin::NewerLink, code},
        {"#w=" + code + "&v=", WorldCodeOrigin::NewerLink, code},
        {"#v=17&b=5", WorldCodeOrigin::NewerLink, ""},
        {"#v=1&b=5&p=2", WorldCodeOrigin::LinkWithoutWorld, ""},
        {"#w=&v=1", WorldCodeOrigin::LinkWithoutWorld, ""},
        {"#w=...&v=1", WorldCodeOrigin::LinkWithoutWorld, "..."},
        {"", WorldCodeOrigin::Code, ""},
        {"#", WorldCodeOrigin::Code, "#"},
        {"AB=CD", WorldCodeOrigin::Code, "AB=CD"},
    };
    for (const GivenCase& c : cases) {
        const GivenWorldCode given = TakeWorldCode(c.text);
        EXPECT_EQ(given.origin, c.origin) << '"' << c.text << '"';
        EXPECT_EQ(given.code, c.code) << '"' << c.text << '"';
    }
}

TEST(GivenWorldCodeTest, ALinkOpensTheWorldItsCodeOpens) {
    CWorldBoard fromCode;
    DecodeWorldCode(kCode, fromCode);
    // The second link carries an escaped line break and a full stop inside its code. Both survive
    // the extraction and are dropped by the decoder.
    for (const std::string& link :
         {"https://hexwright.github.io/play/#w=" + std::string(kCode) + "&v=1.",
          std::string("#w=GEQABEQ%0AABEQABQ.YABEQABEQABEQAgAB&v=1")}) {
        CWorldBoard fromLink;
        const GivenWorldCode given = TakeWorldCode(link);
        EXPECT_FALSE(DecodeWorldCode(given.code, fromLink).endedEarly) << link;
        EXPECT_TRUE(fromLink == fromCode) << link;
        // Encoding again gives the plain code, so nothing of the stray characters reached the
        // board.
        EXPECT_EQ(EncodeWorldCode(fromLink), kCode);
    }
}

TEST(GivenWorldCodeTest, OnlyLinksThatOpenNoWorldHaveAProblem) {
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode(kCode)), "");
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode("#w=AB&v=1")), "");
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode("#w=AB&v=3")),
              "This link was made by a newer Hexwright (format 3); this Hexwright reads "
              "format 1.");
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode("#v=1&b=12")), "This link holds no world code.");
    // In a front end's words, with the figures in its pattern.
    const WordLookup words = [](const char* english) {
        return std::string(english) == "This link holds no world code." ? std::string("Keine Welt.")
                                                                        : "<%2 %1>";
    };
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode("#w=AB&v=3"), words), "<1 3>");
    EXPECT_EQ(GivenWorldCodeProblem(TakeWorldCode("#v=1&b=12"), words), "Keine Welt.");
    EXPECT_TRUE(TakeWorldCode("#w=AB&v=1").HasWorld());
    // A newer link has no world to open, although it carries a code.
    EXPECT_FALSE(TakeWorldCode("#w=AB&v=3").HasWorld());
}

}  // namespace
}  // namespace hexwright
