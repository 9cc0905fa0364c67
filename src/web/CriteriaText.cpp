/*
 * Reads the comma-separated criteria changes and writes the criteria out as JSON. ReadCriteriaText
 * starts from the defaults and applies the changes from left to right, offering each one to
 * ReadSearchSetting first and to ReadChange only if it is not a search setting. The first error
 * message stops the reading, and changes made before it stay in the result, so callers check the
 * error before using the criteria.
 */
#include "web/CriteriaText.h"

#include <charconv>
#include <optional>

#include "balance/JsonText.h"

namespace hexwright {

namespace {

// Reads a whole number from lowest to highest, or says what it must be.
std::string ReadBound(std::string_view name, std::string_view digits, CriterionRange range,
                      int& value) {
    int read = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
    // The whole text has to be consumed, so "12x", " 12" and "+12" are refused, as is a number too
    // large for an int. On refusal the caller's value stays as it was.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        read < range.lowest || read > range.highest) {
        return std::string(name) + " must be a whole number from " + std::to_string(range.lowest) +
               " to " + std::to_string(range.highest);
    }
    value = read;
    return {};
}

// The search's own settings, which ride along with the criteria as the
// command line's --rearrange, --no-rearrange and --seats N do.
std::optional<std::string> ReadSearchSetting(std::string_view change, CriteriaRead& read) {
    // The result has three states: nullopt means the change is no search setting, an empty string
    // means it was applied, and other text is the error.
    if (change == "rearrange" || change == "no-rearrange") {
        read.rearrange = change == "rearrange";
        return std::string();
    }
    constexpr std::string_view kSeats = "seats=";
    if (change.starts_with(kSeats))
        return ReadBound("seats", change.substr(kSeats.size()), BalanceCriteria::kSeatsRange,
                         read.criteria.seats);
    return std::nullopt;
}

std::string ReadChange(std::string_view change, BalanceCriteria& criteria) {
    const bool off = change.starts_with("no-");
    const size_t equals = change.find('=');
    // With no '=' the length is huge and substr cuts it at the end, so "no-max-group" gives
    // "max-group". For "max-corner=11" it is 10, giving "max-corner".
    const std::string_view name = change.substr(off ? 3 : 0, equals - (off ? 3 : 0));
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (CriterionName(criterion) != name)
            continue;
        const std::optional<CriterionBound> bound = BoundOf(criterion);
        if (equals == std::string_view::npos) {
            if (bound && !off)
                return std::string(name) + " needs a bound";
            criteria.SetOn(criterion, !off);
            return {};
        }
        if (off || !bound)
            return std::string(change.substr(0, equals)) + " takes no bound";
        // ReadBound writes straight into the criterion's own bound, and the criterion is turned on
        // only once that worked.
        std::string error =
            ReadBound(name, change.substr(equals + 1), bound->range, criteria.*bound->value);
        if (error.empty())
            criteria.SetOn(criterion, true);
        return error;
    }
    return "unknown criterion: " + std::string(change);
}

}  // namespace

CriteriaRead ReadCriteriaText(std::string_view text) {
    CriteriaRead read;
    size_t at = 0;
    while (at <= text.size() && read.error.empty()) {
        const size_t end = std::min(text.find(',', at), text.size());
        if (end > at) {
            const std::string_view change = text.substr(at, end - at);
            std::optional<std::string> setting = ReadSearchSetting(change, read);
            read.error = setting ? std::move(*setting) : ReadChange(change, read.criteria);
        }
        at = end + 1;
    }
    return read;
}

std::string CriteriaJson(BalanceCriteria criteria) {
    std::string json = "[";
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        json += (i == 0 ? "{" : ",{");
        json += "\"name\":" + JsonString(CriterionName(criterion)) +
                ",\"on\":" + (criteria.IsOn(criterion) ? "true" : "false") +
                ",\"text\":" + JsonString(DescribeCriterion(criterion, criteria));
        // The bound is written even when the criterion is off.
        if (const std::optional<CriterionBound> bound = BoundOf(criterion)) {
            json += ",\"bound\":" + std::to_string(criteria.*bound->value) +
                    ",\"lowest\":" + std::to_string(bound->range.lowest) +
                    ",\"highest\":" + std::to_string(bound->range.highest);
        }
        json += "}";
    }
    return json + "]";
}

}  // namespace hexwright
