#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hexwright {

// The version of the link's fragment format, so that the page can keep old
// links working when the format grows.
inline constexpr int kShareLinkVersion = 1;

// The address of a link base as it will be used: surrounding spaces trimmed
// and any fragment dropped (the link brings its own). Nothing when the text
// is not an http or https address or holds spaces or control characters, so
// that a link or QR code never carries a script or a local file.
std::optional<std::string> NormaliseLinkBase(std::string_view base);

// The text without the spaces and control characters around it.
std::string_view TrimmedOfSpaces(std::string_view text);

// The link that opens the world in the page: base#w=<code>&v=1. The base must
// be normalised already.
std::string ShareLink(std::string_view normalisedBase, std::string_view worldCode);

}  // namespace hexwright
