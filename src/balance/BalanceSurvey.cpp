#include "balance/BalanceSurvey.h"

namespace hexwright {

void BalanceSurvey::Add(const WorldStatistics& statistics, const BalanceCriteria& criteria) {
    ++worlds;
    for (int i = 0; i < kCriterionCount; ++i) {
        if (MeetsCriterion(statistics, criteria, static_cast<Criterion>(i)))
            ++met[i];
    }
    if (FailedCriteria(statistics, criteria) == 0)
        ++balanced;
    ++pipSpreads[statistics.pipSpread];
    ++cornerPips[statistics.maxCornerPips];
}

}  // namespace hexwright
