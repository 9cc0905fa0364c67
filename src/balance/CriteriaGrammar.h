#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "balance/BalanceCriteria.h"

// How the criteria are written and read, once for the window's profile, the
// command line and the page's links.
namespace hexwright {

// The one number reader: a whole decimal number without sign or spaces,
// from lowest to highest.
template <typename Number>
std::optional<Number> ReadWholeNumber(std::string_view text, Number lowest, Number highest) {
    Number value{};
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

// "NAME must be a whole number from LOWEST to HIGHEST".
std::string RangeError(std::string_view name, long long lowest, long long highest);

// The criteria and the search settings that ride along with them.
struct CriteriaChoice {
    BalanceCriteria criteria;
    // Whether a search that misses rearranges its nearest world.
    bool rearrange = true;

    friend bool operator==(const CriteriaChoice&, const CriteriaChoice&) = default;
};

// One word of the grammar: a criterion's name, or "no-" and the name; the
// search's "rearrange" or "no-rearrange"; "seats".
struct CriteriaWord {
    enum class Kind { Criterion, Rearrange, Seats };
    Kind kind = Kind::Criterion;
    Criterion criterion = Criterion::RedApart;
    bool on = true;
    // The word without "no-", which both forms of one word share.
    std::string_view key;

    // A bound criterion turned on, and the seats, take a number.
    bool TakesNumber() const;
};
std::optional<CriteriaWord> FindCriteriaWord(std::string_view word);

// Sets what the word says, with its value if it has one: a number for a
// bound or the seats (0 for the board's own count), "off" for a bound and 1
// or 0 for a switch as the profile writes them. The error names the word.
std::string ApplyCriteriaWord(const CriteriaWord& word, std::optional<std::string_view> value,
                              CriteriaChoice& choice);

struct CriteriaRead {
    CriteriaChoice choice;
    std::string error;  // empty when every word was understood
};
// Words with their values ("word" or "word=value") separated by commas,
// applied to the defaults; reading stops at the first error.
CriteriaRead ReadCriteriaText(std::string_view text);

enum class CriteriaTextForm {
    // Only what differs from the defaults, each word as the command line
    // names it without its dashes: "no-red-apart,max-corner=11,seats=5".
    Changes,
    // Every criterion, each with its value: "red-apart=1,...,max-corner=off".
    EveryCriterion,
    // The search settings with their values: "rearrange=1,seats=0".
    EverySearchSetting,
};
// ReadCriteriaText reads either back to the same choice, except for the
// bounds of criteria that are off, which Changes leaves out.
std::string CriteriaText(const CriteriaChoice& choice, CriteriaTextForm form);

// Calls apply(name, value) for each "name=value" of a comma-separated list
// (value empty when there is no "=").
template <typename Apply>
void ForEachNameAndValue(std::string_view text, const Apply& apply) {
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            apply(item, std::optional<std::string_view>());
        else
            apply(item.substr(0, equals), std::optional(item.substr(equals + 1)));
    }
}

}  // namespace hexwright
