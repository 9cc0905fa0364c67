/*
 * Adds one world at a time to a survey's totals, judging it as built and as rearranged through the
 * same tally.
 */
#include "balance/BalanceSurvey.h"

namespace hexwright {

namespace {

// The per-criterion counts ignore whether a criterion is on; balanced rises only when
// FailedCriteria reports none.
void Tally(const WorldStatistics& statistics, const BalanceCriteria& criteria,
           std::array<int, kCriterionCount>& met, int& balanced) {
    for (int i = 0; i < kCriterionCount; ++i) {
        if (MeetsCriterion(statistics, criteria, static_cast<Criterion>(i)))
            ++met[i];
    }
    if (FailedCriteria(statistics, criteria) == 0)
        ++balanced;
}

}  // namespace

void BalanceSurvey::Add(const WorldStatistics& built, const WorldStatistics& rearranged,
                        const BalanceCriteria& criteria) {
    ++worlds;
    Tally(built, criteria, met, balanced);
    Tally(rearranged, criteria, metRearranged, balancedRearranged);
    ++pipSpreads[built.pipSpread];
    ++cornerPips[built.maxCornerPips];
}

}  // namespace hexwright
