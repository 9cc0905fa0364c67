#include "web/CriteriaText.h"

#include <charconv>

#include "web/JsonText.h"

namespace hexwright {

namespace {

struct Bound {
    int* value;
    CriterionRange range;
};

// The bound a criterion carries; no value for those without one.
Bound BoundOf(BalanceCriteria& criteria, Criterion criterion) {
    switch (criterion) {
        case Criterion::MaxGroup:
            return {&criteria.maxGroup, BalanceCriteria::kGroupRange};
        case Criterion::MaxPipSpread:
            return {&criteria.maxPipSpread, BalanceCriteria::kPipSpreadRange};
        case Criterion::MaxCorner:
            return {&criteria.maxCornerPips, BalanceCriteria::kCornerRange};
        default:
            return {nullptr, {0, 0}};
    }
}

std::string ReadChange(std::string_view change, BalanceCriteria& criteria) {
    const bool off = change.starts_with("no-");
    const size_t equals = change.find('=');
    const std::string_view name = change.substr(off ? 3 : 0, equals - (off ? 3 : 0));
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (CriterionName(criterion) != name)
            continue;
        const Bound bound = BoundOf(criteria, criterion);
        if (equals == std::string_view::npos) {
            if (bound.value != nullptr && !off)
                return std::string(name) + " needs a bound";
            criteria.SetOn(criterion, !off);
            return {};
        }
        if (off || bound.value == nullptr)
            return std::string(change.substr(0, equals)) + " takes no bound";
        const std::string_view digits = change.substr(equals + 1);
        int value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            value < bound.range.lowest || value > bound.range.highest) {
            return std::string(name) + " must be a whole number from " +
                   std::to_string(bound.range.lowest) + " to " +
                   std::to_string(bound.range.highest);
        }
        *bound.value = value;
        criteria.SetOn(criterion, true);
        return {};
    }
    return "unknown criterion: " + std::string(change);
}

}  // namespace

CriteriaRead ReadCriteriaText(std::string_view text) {
    CriteriaRead read;
    size_t at = 0;
    while (at <= text.size() && read.error.empty()) {
        const size_t end = std::min(text.find(',', at), text.size());
        if (end > at)
            read.error = ReadChange(text.substr(at, end - at), read.criteria);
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
        const Bound bound = BoundOf(criteria, criterion);
        if (bound.value != nullptr) {
            json += ",\"bound\":" + std::to_string(*bound.value) +
                    ",\"lowest\":" + std::to_string(bound.range.lowest) +
                    ",\"highest\":" + std::to_string(bound.range.highest);
        }
        json += "}";
    }
    return json + "]";
}

}  // namespace hexwright
