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

// A host name (letters, digits, hyphens and dots, or the UTF-8 of a name in
// another script), or an IPv6 address in brackets, then perhaps ":" and a
// port: what a browser can open, and nothing it would read another way (a
// user part before "@", a backslash, which browsers take for a slash).
bool IsHostAndPort(std::string_view authority) {
    // The port's colon: after the brackets of an IPv6 address, else the last.
    const size_t closing = authority.starts_with('[') ? authority.find(']') : 0;
    if (closing == std::string_view::npos)
        return false;
    const size_t colon = authority.find(':', closing);
    const std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    if (host.starts_with('[')) {
        return host.size() > 2 && host.ends_with(']') &&
               std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
                   return c == ':' || c == '.' || (c >= '0' && c <= '9') ||
                          (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
               });
    }
    const bool named = std::all_of(host.begin(), host.end(), [](char c) {
        return c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    });
    return named && std::any_of(host.begin(), host.end(), [](char c) { return c != '.'; }) &&
           !host.starts_with('.') && !host.starts_with('-');
}

}  // namespace

std::string_view TrimmedOfSpaces(std::string_view text) {
    while (!text.empty() && IsSpaceOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpaceOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string> NormaliseLinkBase(std::string_view base) {
    base = TrimmedOfSpaces(base);
    base = base.substr(0, base.find('#'));
    const size_t scheme = StartsWithNoCase(base, "https://")  ? 8
                          : StartsWithNoCase(base, "http://") ? 7
                                                              : 0;
    if (scheme == 0 || std::any_of(base.begin(), base.end(), IsSpaceOrControl) ||
        base.find('\\') != std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = base.substr(scheme);
    if (!IsHostAndPort(rest.substr(0, rest.find_first_of("/?"))))
        return std::nullopt;
    return std::string(base);
}

std::string ShareLink(std::string_view normalisedBase, std::string_view worldCode) {
    return std::string(normalisedBase) + "#w=" + std::string(worldCode) +
           "&v=" + std::to_string(kShareLinkVersion);
}

}  // namespace hexwright
