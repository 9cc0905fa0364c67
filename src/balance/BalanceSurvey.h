#pragma once

#include <array>
#include <map>

#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"

namespace hexwright {

// How many of a batch of worlds meet each criterion, and how their pip
// spread and best corner values are distributed: what a player compares to
// choose a build method.
struct BalanceSurvey {
    int worlds = 0;
    // Worlds meeting each criterion at the surveyed bounds, on or off.
    std::array<int, kCriterionCount> met{};
    // Worlds meeting every criterion that is on.
    int balanced = 0;
    // The same after each world was rearranged toward the chosen criteria.
    std::array<int, kCriterionCount> metRearranged{};
    int balancedRearranged = 0;
    std::map<int, int> pipSpreads;  // value -> worlds
    std::map<int, int> cornerPips;  // best corner value -> worlds

    // The figures of a world as built, and after rearranging; the
    // distributions are those of the worlds as built.
    void Add(const WorldStatistics& built, const WorldStatistics& rearranged,
             const BalanceCriteria& criteria);
};

}  // namespace hexwright
