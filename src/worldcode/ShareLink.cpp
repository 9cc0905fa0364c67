/*
 * Turns a raw page address into a checked base and joins a world code to it. NormaliseLinkBase
 * comes first and can refuse; ShareLink checks nothing and only concatenates, so it must be handed
 * the other's result.
 */
#include "worldcode/ShareLink.h"

#include <algorithm>

namespace hexwright {

namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

bool IsSpaceOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

std::optional<std::string> NormaliseLinkBase(std::string_view base) {
    while (!base.empty() && IsSpaceOrControl(base.front()))
        base.remove_prefix(1);
    while (!base.empty() && IsSpaceOrControl(base.back()))
        base.remove_suffix(1);
    base = base.substr(0, base.find('#'));
    const size_t scheme = StartsWithNoCase(base, "https://")  ? 8
                          : StartsWithNoCase(base, "http://") ? 7
                                                              : 0;
    // A scheme with no host is no address.
    if (scheme == 0 || base.size() == scheme || base[scheme] == '/')
        return std::nullopt;
    if (std::any_of(base.begin(), base.end(), IsSpaceOrControl))
        return std::nullopt;
    return std::string(base);
}

std::string ShareLink(std::string_view normalisedBase, std::string_view worldCode) {
    return std::string(normalisedBase) + "#w=" + std::string(worldCode) +
           "&v=" + std::to_string(kShareLinkVersion);
}

}  // namespace hexwright
