// Takes the world out of arbitrary text, as the window's code box, a world
// code file, the command line and the page do with what a user gives them:
// a text opens a world exactly when no problem is said about it, and a text
// that is no link is decoded as it is. The code of the world it opens comes
// back the same from a share link (and a whole world with it), whether the
// link is given as made, percent-escaped as inside another link, or ending a
// sentence. The text is also tried as a link base: one that is taken is
// taken again unchanged, holds nothing a link must not carry, and makes
// links that give their code back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Require.h"
#include "worldcode/GivenWorldCode.h"
#include "worldcode/ShareLink.h"
#include "worldcode/WorldCode.h"

namespace {

using namespace hexwright;

using fuzz::Require;

std::string Escaped(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        escaped += '%';
        escaped += kDigits[byte / 16];
        escaped += kDigits[byte % 16];
    }
    return escaped;
}

void LinkGivesTheCode(const std::string& link, const std::string& code) {
    const GivenWorldCode given = TakeWorldCode(link);
    Require(given.origin == WorldCodeOrigin::Link, "a share link is not taken as one: " + link);
    Require(given.code == code, "a share link gives another code: " + link);
}

void TakenBaseHolds(std::string_view text) {
    const std::optional<std::string> base = NormaliseLinkBase(text);
    if (!base)
        return;
    const std::string code = "GEQABEQABEQABQYABEQABEQABEQAgAB";
    LinkGivesTheCode(ShareLink(*base, code), code);
    Require(NormaliseLinkBase(*base) == base, "a link base is taken as another");
    std::string scheme = base->substr(0, base->find("://") + 3);
    for (char& c : scheme)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    Require(scheme == "http://" || scheme == "https://", "a link base of another scheme");
    for (const char c : *base) {
        const auto byte = static_cast<unsigned char>(c);
        Require(byte > 0x20 && byte != 0x7f && c != '\\' && c != '#',
                "a link base with a space, control character, backslash or fragment");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GivenWorldCode given = TakeWorldCode(text);
    Require(given.HasWorld() == GivenWorldCodeProblem(given).empty(),
            "a problem said about a text that opens a world, or none about one that does not");
    if (given.origin == WorldCodeOrigin::Code)
        Require(given.code == text, "a text that is no link is not decoded as it is");
    TakenBaseHolds(text);
    if (!given.HasWorld())
        return 0;

    CWorldBoard board;
    const bool complete = DecodeWorldCode(given.code, board).IsComplete();
    const std::string code = EncodeWorldCode(board);
    const std::string link = ShareLink("https://example.org/play/", code);
    LinkGivesTheCode(link, code);
    LinkGivesTheCode(Escaped(link), code);
    LinkGivesTheCode("See " + link + ".\r\n", code);
    // Part of a world may have no code of its own (one without a size).
    CWorldBoard again;
    DecodeWorldCode(TakeWorldCode(link).code, again);
    Require(!complete || again == board, "the share link of a world opens another");
    return 0;
}
