/*
 * Turns the remembered fair-world settings into one line of text and back. The two flags and the
 * number of tries are handled here, while the criteria, rearranging and seats pass through the
 * shared criteria grammar in a CriteriaChoice. Reading starts from the defaults and replaces only
 * what it can read.
 */
#include "balance/BalancePreferences.h"

#include "balance/CriteriaGrammar.h"

namespace hexwright {

namespace {

constexpr std::string_view kBalanced = "balanced";
constexpr std::string_view kTries = "tries";
constexpr std::string_view kMarks = "marks";

std::string Flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

std::string BalancePreferencesText(const BalancePreferences& preferences) {
    const CriteriaChoice choice{preferences.criteria, preferences.rearrange};
    return std::string(kBalanced) + "=" + Flag(preferences.balancedBuilds) + "," +
           CriteriaText(choice, CriteriaTextForm::EveryCriterion) + "," + std::string(kTries) +
           "=" + std::to_string(preferences.tries) + "," + std::string(kMarks) + "=" +
           Flag(preferences.showMarks) + "," +
           CriteriaText(choice, CriteriaTextForm::EverySearchSetting);
}

BalancePreferences ParseBalancePreferences(std::string_view text) {
    BalancePreferences preferences;
    // Seeded with the same defaults, so a word absent from the text leaves its setting standing
    // when the choice is copied back.
    CriteriaChoice choice{preferences.criteria, preferences.rearrange};
    ForEachNameAndValue(text, [&](std::string_view name, std::optional<std::string_view> value) {
        if (!value)
            return;
        // Tried on each value, though only the two flags use it: max-group=3 gives nothing here
        // and still reaches the grammar below.
        const std::optional<int> flag = ReadWholeNumber(*value, 0, 1);
        if (name == kBalanced && flag) {
            preferences.balancedBuilds = *flag == 1;
        } else if (name == kMarks && flag) {
            preferences.showMarks = *flag == 1;
        } else if (name == kTries) {
            // tries=0 is below the range, so the default of 10000 stays.
            if (const auto tries = ReadWholeNumber(*value, 1, kMostBalancedTries))
                preferences.tries = *tries;
        } else if (const std::optional<CriteriaWord> word = FindCriteriaWord(name)) {
            // What cannot be read keeps its default.
            ApplyCriteriaWord(*word, value, choice);
        }
    });
    preferences.criteria = choice.criteria;
    preferences.rearrange = choice.rearrange;
    return preferences;
}

}  // namespace hexwright
