// Reads arbitrary text as balance criteria, both in the grammar of links and
// the command line and as the window's profile remembers them. Whatever the
// text, every bound stays within its range and the seats within theirs; and
// a choice read, written in each form of the grammar and read back, is the
// same choice (the bounds of criteria that are off aside, which the forms
// need not keep), written the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "balance/BalanceCriteria.h"
#include "balance/BalancePreferences.h"
#include "balance/CriteriaGrammar.h"

namespace {

using namespace hexwright;

using fuzz::Require;

bool Within(int value, CriterionRange range) {
    return value >= range.lowest && value <= range.highest;
}

void BoundsHold(const BalanceCriteria& criteria) {
    for (int i = 0; i < kCriterionCount; ++i) {
        if (const auto bound = BoundOf(static_cast<Criterion>(i)))
            Require(Within(criteria.*(bound->value), bound->range), "a bound out of its range");
    }
    Require(criteria.seats == 0 || Within(criteria.seats, BalanceCriteria::kSeatsRange),
            "seats out of their range");
}

// The same criteria chosen, with the same bounds where they are on; the
// seats belong to the search settings.
bool SameChosen(const BalanceCriteria& a, const BalanceCriteria& b) {
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (a.IsOn(criterion) != b.IsOn(criterion))
            return false;
        const auto bound = BoundOf(criterion);
        if (bound && a.IsOn(criterion) && a.*(bound->value) != b.*(bound->value))
            return false;
    }
    return true;
}

bool SameSearch(const CriteriaChoice& a, const CriteriaChoice& b) {
    return a.rearrange == b.rearrange && a.criteria.seats == b.criteria.seats;
}

void EachFormReadsBack(const CriteriaChoice& choice) {
    for (const CriteriaTextForm form : {CriteriaTextForm::Changes, CriteriaTextForm::EveryCriterion,
                                        CriteriaTextForm::EverySearchSetting}) {
        const std::string written = CriteriaText(choice, form);
        const CriteriaRead again = ReadCriteriaText(written);
        Require(again.error.empty(), "a written choice is refused");
        Require(CriteriaText(again.choice, form) == written,
                "a written choice reads back as another");
        // Each form but Changes writes only its part of the choice.
        if (form != CriteriaTextForm::EveryCriterion)
            Require(SameSearch(again.choice, choice), "the search settings read back as others");
        if (form != CriteriaTextForm::EverySearchSetting)
            Require(SameChosen(again.choice.criteria, choice.criteria),
                    "the criteria read back as others");
    }
}

void ProfileReadsBack(const BalancePreferences& preferences) {
    const std::string written = BalancePreferencesText(preferences);
    const BalancePreferences again = ParseBalancePreferences(written);
    Require(BalancePreferencesText(again) == written, "the profile's text reads back as another");
    Require(SameChosen(again.criteria, preferences.criteria) &&
                again.criteria.seats == preferences.criteria.seats &&
                again.rearrange == preferences.rearrange && again.tries == preferences.tries,
            "the profile's criteria read back as others");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const CriteriaRead read = ReadCriteriaText(text);
    BoundsHold(read.choice.criteria);
    if (read.error.empty())
        EachFormReadsBack(read.choice);

    const BalancePreferences remembered = ParseBalancePreferences(text);
    BoundsHold(remembered.criteria);
    Require(remembered.tries >= 1 && remembered.tries <= kMostBalancedTries,
            "tries out of their range");
    ProfileReadsBack(remembered);
    return 0;
}
