#include "worldcode/GivenWorldCode.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "worldcode/ShareLink.h"

namespace hexwright {

namespace {

// A link passed on through another link is escaped twice; three rounds leave
// room for one more without looping on a text that keeps changing.
constexpr size_t kEscapeRounds = 3;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Every %XX replaced by its byte; a % without two hex digits stays as it is.
std::string UndoEscapes(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            plain +=
                static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

struct LinkPart {
    std::string_view key;
    std::string_view value;
};

// The key=value parts of a link's fragment, keys without surrounding spaces.
std::vector<LinkPart> FragmentParts(std::string_view fragment) {
    std::vector<LinkPart> parts;
    while (true) {
        const size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        if (const size_t equals = part.find('='); equals != std::string_view::npos)
            parts.push_back({TrimmedOfSpaces(part.substr(0, equals)), part.substr(equals + 1)});
        if (end == std::string_view::npos)
            return parts;
        fragment.remove_prefix(end + 1);
    }
}

std::optional<std::string_view> PartValue(const std::vector<LinkPart>& parts,
                                          std::string_view key) {
    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const LinkPart& p) { return p.key == key; });
    if (part == parts.end())
        return std::nullopt;
    return part->value;
}

// The version as far as letters and digits go: a link at the end of a
// sentence brings the sentence's full stop with it.
std::string VersionWord(std::string_view value) {
    value = TrimmedOfSpaces(value);
    const auto end = std::find_if_not(value.begin(), value.end(), IsLetterOrDigit);
    return std::string(value.begin(), end);
}

// Whether the fragment begins with a part a share link begins with: w=, v=
// or b=. Stops at the next '#', so that looking after every '#' of a text
// reads it once.
bool BeginsWithLinkPart(std::string_view fragment) {
    const size_t end = fragment.find_first_of("=&#");
    if (end == std::string_view::npos || fragment[end] != '=')
        return false;
    const std::string_view key = TrimmedOfSpaces(fragment.substr(0, end));
    return key == "w" || key == "v" || key == "b";
}

// The link's fragment with every escape undone, from the text as given and
// after each round of undoing (`rounds`, the last with every escape undone):
// after the first '#' that begins a link part, in the round with the fewest
// escapes undone, so that a '#' escaped in the link's base stays in the base;
// else after the first '#' of the last round; else all of it.
std::string LinkFragment(const std::vector<std::string>& rounds) {
    for (size_t round = 0; round < rounds.size(); ++round) {
        const std::string& text = rounds[round];
        for (size_t hash = text.find('#'); hash != std::string::npos;
             hash = text.find('#', hash + 1)) {
            if (!BeginsWithLinkPart(std::string_view(text).substr(hash + 1)))
                continue;
            std::string fragment = text.substr(hash + 1);
            for (size_t later = round + 1; later < rounds.size(); ++later)
                fragment = UndoEscapes(fragment);
            return fragment;
        }
    }
    const std::string& plain = rounds.back();
    const size_t hash = plain.find('#');
    return hash == std::string::npos ? plain : plain.substr(hash + 1);
}

bool HoldsAlphabetCharacter(std::string_view code) {
    return std::any_of(code.begin(), code.end(),
                       [](char c) { return IsLetterOrDigit(c) || c == '+' || c == '/'; });
}

}  // namespace

GivenWorldCode TakeWorldCode(std::string_view text) {
    std::vector<std::string> rounds{std::string(text)};
    while (rounds.size() <= kEscapeRounds) {
        std::string once = UndoEscapes(rounds.back());
        if (once == rounds.back())
            break;
        rounds.push_back(std::move(once));
    }
    const std::string fragment = LinkFragment(rounds);
    const std::vector<LinkPart> parts = FragmentParts(fragment);
    const std::optional<std::string_view> code = PartValue(parts, "w");
    const std::optional<std::string_view> version = PartValue(parts, "v");
    if (!code && !version && !PartValue(parts, "b"))
        return {WorldCodeOrigin::Code, std::string(text), {}};
    GivenWorldCode given{WorldCodeOrigin::Link, std::string(code.value_or("")),
                         version ? VersionWord(*version) : std::string()};
    if (version && given.linkVersion != std::to_string(kShareLinkVersion))
        given.origin = WorldCodeOrigin::NewerLink;
    else if (!HoldsAlphabetCharacter(given.code))
        given.origin = WorldCodeOrigin::LinkWithoutWorld;
    return given;
}

std::string GivenWorldCodeProblem(const GivenWorldCode& given, const WordLookup& lookup) {
    switch (given.origin) {
        case WorldCodeOrigin::Code:
        case WorldCodeOrigin::Link:
            return {};
        case WorldCodeOrigin::NewerLink:
            return Fill(
                Say(lookup, HEXWRIGHT_TEXT("CriterionWords",
                                           "This link was made by a newer Hexwright (format "
                                           "%1); this Hexwright reads format %2.")),
                {given.linkVersion, std::to_string(kShareLinkVersion)});
        case WorldCodeOrigin::LinkWithoutWorld:
            return Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "This link holds no world code."));
    }
    return {};
}

}  // namespace hexwright
