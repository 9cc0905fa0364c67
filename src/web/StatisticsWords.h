#pragma once

#include <string>

#include "balance/BalanceCriteria.h"
#include "balance/CriterionWords.h"
#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"

namespace hexwright {

// The statistics' corners (without their values, which the figures give)
// and harbours in players' words, each with the
// canvas point the board lights for it: {"bestCorners": [{words, at}],
// "seats": [[{words, at}, ...], ...], "unfairHarbours": [{words, at}],
// "misses": the criteria the world misses as DescribeFailures words them
// ("pip spread at most 6; corner value at most 12"), "" when none, and
// "missed", its figures against their bounds as MissedWords words them}. A
// corner's point is the meeting of its three hexes, a harbour's its
// picture's centre.
// The words are in the language `lookup` gives, English without one.
std::string StatisticsWordsJson(const CWorldBoard& board, const WorldStatistics& statistics,
                                const BalanceCriteria& criteria, CriterionSet failed,
                                const WordLookup& lookup = {});

}  // namespace hexwright
