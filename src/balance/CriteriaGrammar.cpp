/*
 * Reads and writes the criteria and search settings as comma-separated words. Reading looks each
 * word up, then applies it with its value to a choice that starts at the defaults, and the first
 * error ends the effect of the text. Writing goes the other way, either in full or as the
 * differences from the defaults. Both directions share the same key words, so a change to one has
 * to be matched in the other.
 */
#include "balance/CriteriaGrammar.h"

namespace hexwright {

namespace {

constexpr std::string_view kNo = "no-";
constexpr std::string_view kRearrange = "rearrange";
constexpr std::string_view kSeats = "seats";
constexpr std::string_view kOff = "off";

// A switch's value as the profile writes it.
std::optional<bool> ReadSwitch(std::optional<std::string_view> value) {
    // A bare word such as "rearrange" means on.
    if (!value)
        return true;
    if (*value == "1" || *value == "0")
        return *value == "1";
    // Neither on nor off; the caller turns this into an error.
    return std::nullopt;
}

std::string WordText(const CriteriaWord& word) {
    return (word.on ? "" : std::string(kNo)) + std::string(word.key);
}

}  // namespace

std::string RangeError(std::string_view name, long long lowest, long long highest) {
    return std::string(name) + " must be a whole number from " + std::to_string(lowest) + " to " +
           std::to_string(highest);
}

// A word with "no-" only switches off, so it takes no number even when its criterion has a bound.
bool CriteriaWord::TakesNumber() const {
    return kind == Kind::Seats || (kind == Kind::Criterion && on && BoundOf(criterion));
}

std::optional<CriteriaWord> FindCriteriaWord(std::string_view word) {
    CriteriaWord found;
    // Compared before "no-" is stripped, so "no-seats" is not taken for the seats.
    if (word == kSeats) {
        found.kind = CriteriaWord::Kind::Seats;
        found.key = kSeats;
        return found;
    }
    found.on = !word.starts_with(kNo);
    const std::string_view key = found.on ? word : word.substr(kNo.size());
    if (key == kRearrange) {
        found.kind = CriteriaWord::Kind::Rearrange;
        found.key = kRearrange;
        return found;
    }
    for (int i = 0; i < kCriterionCount; ++i) {
        found.criterion = static_cast<Criterion>(i);
        // The key is the criterion's own name, not a view into the caller's text.
        found.key = CriterionName(found.criterion);
        if (found.key == key)
            return found;
    }
    return std::nullopt;
}

// Returns an empty string on success. Every error returns before anything is set, so a refused
// word leaves the choice as it was.
std::string ApplyCriteriaWord(const CriteriaWord& word, std::optional<std::string_view> value,
                              CriteriaChoice& choice) {
    const std::string name = WordText(word);
    if (!word.on && value)
        return name + " takes no value";
    if (word.kind == CriteriaWord::Kind::Seats) {
        const CriterionRange range = BalanceCriteria::kSeatsRange;
        // A missing value is read as empty text, which the number reader refuses, so "seats" alone
        // gives the range error. Reading from 0 lets the board's own count through; the next test
        // refuses what lies between 0 and the fewest seats.
        const auto seats = ReadWholeNumber(value.value_or(""), 0, range.highest);
        if (!seats || (*seats != 0 && *seats < range.lowest))
            return RangeError(name, range.lowest, range.highest);
        choice.criteria.seats = *seats;
        return {};
    }
    // Only a criterion word is asked for its bound: for "rearrange" the criterion field still
    // holds its initial RedApart.
    const std::optional<CriterionBound> bound =
        word.kind == CriteriaWord::Kind::Criterion ? BoundOf(word.criterion) : std::nullopt;
    if (bound && word.on) {
        if (!value)
            return name + " needs a bound";
        if (*value == kOff) {
            // Only the switch changes; the bound held in the choice is kept.
            choice.criteria.SetOn(word.criterion, false);
            return {};
        }
        const auto limit = ReadWholeNumber(*value, bound->range.lowest, bound->range.highest);
        if (!limit)
            return RangeError(name, bound->range.lowest, bound->range.highest);
        // Giving a bound also turns the criterion on, so one that is off by default needs no
        // second word.
        choice.criteria.*bound->value = *limit;
        choice.criteria.SetOn(word.criterion, true);
        return {};
    }
    // A "no-" word is off without reading a value, since one with a value was refused above.
    const std::optional<bool> on = word.on ? ReadSwitch(value) : false;
    if (!on)
        return name + " is on (1) or off (0) and takes no bound";
    if (word.kind == CriteriaWord::Kind::Rearrange)
        choice.rearrange = *on;
    else
        choice.criteria.SetOn(word.criterion, *on);
    return {};
}

CriteriaRead ReadCriteriaText(std::string_view text) {
    CriteriaRead read;
    // The walk over the list cannot be stopped, so after an error the remaining items are passed
    // over. Empty items, as in "a,,b", are skipped too, but "=1" has a value and is reported as
    // unknown.
    ForEachNameAndValue(text, [&](std::string_view name, std::optional<std::string_view> value) {
        if (!read.error.empty() || (name.empty() && !value))
            return;
        const std::optional<CriteriaWord> word = FindCriteriaWord(name);
        read.error = word ? ApplyCriteriaWord(*word, value, read.choice)
                          : "unknown criterion: " + std::string(name);
    });
    return read;
}

std::string CriteriaText(const CriteriaChoice& choice, CriteriaTextForm form) {
    const BalanceCriteria defaults;
    const BalanceCriteria& criteria = choice.criteria;
    std::string text;
    auto add = [&text](std::string item) { text += (text.empty() ? "" : ",") + item; };
    if (form == CriteriaTextForm::EverySearchSetting) {
        return std::string(kRearrange) + "=" + (choice.rearrange ? "1" : "0") + "," +
               std::string(kSeats) + "=" + std::to_string(criteria.seats);
    }
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        const std::string name(CriterionName(criterion));
        const bool on = criteria.IsOn(criterion);
        const std::optional<CriterionBound> bound = BoundOf(criterion);
        const std::string number = bound ? std::to_string(criteria.*bound->value) : "";
        if (form == CriteriaTextForm::EveryCriterion) {
            add(name + "=" + (bound ? (on ? number : std::string(kOff)) : (on ? "1" : "0")));
        } else if (!on && defaults.IsOn(criterion)) {
            add(std::string(kNo) + name);
        } else if (on && bound &&
                   (!defaults.IsOn(criterion) ||
                    criteria.*bound->value != defaults.*bound->value)) {
            // A bound is written when it differs, so a corner bound of 11 appears against the
            // default 12. A criterion that is off by default has its bound written even when that
            // is unchanged, because the reader refuses the bare word.
            add(name + "=" + number);
        } else if (on && !bound && !defaults.IsOn(criterion)) {
            add(name);
        }
    }
    if (form == CriteriaTextForm::Changes) {
        if (!choice.rearrange)
            add(std::string(kNo) + std::string(kRearrange));
        if (criteria.seats != 0)
            add(std::string(kSeats) + "=" + std::to_string(criteria.seats));
    }
    return text;
}

}  // namespace hexwright
