/*
 * Writes the balance preferences as a single line of pairs and reads them back. Writing emits the
 * flags and criteria in a fixed order; reading cuts the line at commas and hands each pair to
 * Apply, which changes a field only when the value parses and lies in range. Both directions take
 * their keys from the same constants and from CriterionName, so renaming a key makes lines stored
 * earlier lose that setting. Reading starts from a default-constructed object, which is where the
 * value of a missing name comes from.
 */
#include "balance/BalancePreferences.h"

#include <charconv>
#include <optional>

namespace hexwright {

namespace {

constexpr std::string_view kBalanced = "balanced";
constexpr std::string_view kTries = "tries";
constexpr std::string_view kMarks = "marks";
constexpr std::string_view kRearrange = "rearrange";
constexpr std::string_view kSeats = "seats";
constexpr std::string_view kOff = "off";

// The whole text has to be the number: from_chars accepts neither leading spaces nor a plus sign,
// and a leftover character, as in "12x", gives nullopt. A number too big for int is refused
// through error, before the range is looked at.
std::optional<int> ReadNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

void Apply(std::string_view name, std::string_view value, BalancePreferences& preferences) {
    const std::optional<int> flag = ReadNumber(value, 0, 1);
    if (name == kBalanced && flag) {
        preferences.balancedBuilds = *flag == 1;
        return;
    }
    if (name == kMarks && flag) {
        preferences.showMarks = *flag == 1;
        return;
    }
    if (name == kRearrange && flag) {
        preferences.rearrange = *flag == 1;
        return;
    }
    // Reading from 0 lets the special value through; the second test then refuses what lies
    // between 0 and the lowest seat count.
    if (name == kSeats) {
        // 0 is the board's own count.
        if (const auto seats = ReadNumber(value, 0, BalanceCriteria::kSeatsRange.highest);
            seats && (*seats == 0 || *seats >= BalanceCriteria::kSeatsRange.lowest)) {
            preferences.criteria.seats = *seats;
        }
        return;
    }
    if (name == kTries) {
        if (const auto tries = ReadNumber(value, 1, kMostBalancedTries))
            preferences.tries = *tries;
        return;
    }
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (name != CriterionName(criterion))
            continue;
        // A bound reads as its limit, or "off".
        if (const std::optional<CriterionBound> bound = BoundOf(criterion)) {
            if (value == kOff) {
                preferences.criteria.SetOn(criterion, false);
            } else if (const auto limit =
                           ReadNumber(value, bound->range.lowest, bound->range.highest)) {
                // One number does two things: max-group=3 switches the criterion on and makes 3
                // its limit. Out of range, it leaves both as they were.
                preferences.criteria.SetOn(criterion, true);
                preferences.criteria.*bound->value = *limit;
            }
        } else if (flag) {
            preferences.criteria.SetOn(criterion, *flag == 1);
        }
        return;
    }
}

}  // namespace

std::string BalancePreferencesText(const BalancePreferences& preferences) {
    const BalanceCriteria& criteria = preferences.criteria;
    std::string text = std::string(kBalanced) + "=" + (preferences.balancedBuilds ? "1" : "0");
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        std::string value = criteria.IsOn(criterion) ? "1" : "0";
        if (const std::optional<CriterionBound> bound = BoundOf(criterion)) {
            // When the criterion is off its limit is not written, so the line keeps no trace of
            // it.
            value = criteria.IsOn(criterion) ? std::to_string(criteria.*bound->value)
                                             : std::string(kOff);
        }
        text += "," + std::string(CriterionName(criterion)) + "=" + value;
    }
    text += "," + std::string(kTries) + "=" + std::to_string(preferences.tries);
    text += "," + std::string(kMarks) + "=" + (preferences.showMarks ? "1" : "0");
    text += "," + std::string(kRearrange) + "=" + (preferences.rearrange ? "1" : "0");
    text += "," + std::string(kSeats) + "=" + std::to_string(criteria.seats);
    return text;
}

// Pairs are applied from left to right, so a name given twice ends with its last valid value.
BalancePreferences ParseBalancePreferences(std::string_view text) {
    BalancePreferences preferences;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        // For the last pair comma is npos: substr above has taken all the rest, and the empty view
        // ends the loop.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            Apply(pair.substr(0, equals), pair.substr(equals + 1), preferences);
    }
    return preferences;
}

}  // namespace hexwright
