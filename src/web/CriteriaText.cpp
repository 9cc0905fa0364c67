/*
 * Turns a choice of balance criteria into JSON for the page and applies one change of a page
 * control to it. Nothing is kept between calls: the choice travels as text, which ChangeCriteria
 * reads, alters as a parsed choice and passes through text once more. CriteriaChoiceJsonMembers
 * writes that same form of the text beside the figures, so the page can hand it back with the next
 * change.
 */
#include "web/CriteriaText.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "balance/JsonText.h"

namespace hexwright {

std::string CriteriaJson(const BalanceCriteria& criteria, const WordLookup& lookup) {
    std::string json = "[";
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        json += (i == 0 ? "{" : ",{");
        json += "\"name\":" + JsonString(CriterionName(criterion)) +
                ",\"on\":" + (criteria.IsOn(criterion) ? "true" : "false") +
                ",\"text\":" + JsonString(DescribeCriterion(criterion, criteria, lookup)) +
                ",\"label\":" + JsonString(CriterionLabel(criterion));
        // A criterion without a bound gets none of these three members, so a reader has to test
        // for them.
        if (const std::optional<CriterionBound> bound = BoundOf(criterion)) {
            json += ",\"bound\":" + std::to_string(criteria.*bound->value) +
                    ",\"lowest\":" + std::to_string(bound->range.lowest) +
                    ",\"highest\":" + std::to_string(bound->range.highest);
        }
        json += "}";
    }
    return json + "]";
}

std::string CriteriaChoiceJsonMembers(const CriteriaChoice& choice) {
    return "\"text\":" + JsonString(CriteriaText(choice, CriteriaTextForm::Changes)) +
           ",\"criteria\":" + CriteriaJson(choice.criteria) +
           ",\"rearrange\":" + (choice.rearrange ? "true" : "false") +
           ",\"seats\":" + std::to_string(choice.criteria.seats);
}

CriteriaRead ChangeCriteria(std::string_view text, std::string_view name, bool on,
                            std::string_view number) {
    CriteriaRead read = ReadCriteriaText(text);
    const std::optional<CriteriaWord> word = FindCriteriaWord(name);
    // An error in the text comes before an unknown name and goes back just as it was read.
    if (!read.error.empty())
        return read;
    // A word that is found but whose own `on` is false is refused like one that is not found.
    if (!word || !word->on) {
        read.error = "unknown criterion: " + std::string(name);
        return read;
    }
    // The upper limit is wide on purpose: a number beyond a criterion's range is clamped below, so
    // 99 against a highest of 12 becomes 12.
    const std::optional<int> typed = ReadWholeNumber(number, 0, std::numeric_limits<int>::max());
    BalanceCriteria& criteria = read.choice.criteria;
    switch (word->kind) {
        case CriteriaWord::Kind::Rearrange:
            read.choice.rearrange = on;
            break;
        case CriteriaWord::Kind::Seats: {
            const CriterionRange range = BalanceCriteria::kSeatsRange;
            // Off, no number and a typed 0 all store 0, which skips the clamp; other numbers are
            // pulled into the range.
            criteria.seats =
                on && typed && *typed != 0 ? std::clamp(*typed, range.lowest, range.highest) : 0;
            break;
        }
        case CriteriaWord::Kind::Criterion:
            // The bound is stored even when the criterion is turned off; the pass through text at
            // the end settles whether it survives.
            criteria.SetOn(word->criterion, on);
            if (const std::optional<CriterionBound> bound = BoundOf(word->criterion);
                bound && typed)
                criteria.*bound->value =
                    std::clamp(*typed, bound->range.lowest, bound->range.highest);
            break;
    }
    // The page keeps the text alone: what the text leaves out goes.
    return ReadCriteriaText(CriteriaText(read.choice, CriteriaTextForm::Changes));
}

}  // namespace hexwright
