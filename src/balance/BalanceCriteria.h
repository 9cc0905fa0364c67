#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "balance/WorldStatistics.h"

namespace hexwright {

// The balance criteria, in the order they are listed and reported.
enum class Criterion : int {
    RedApart = 0,
    EqualApart,
    TwoTwelveApart,
    MaxGroup,
    MaxPipSpread,
    MaxCorner,
    FairHarbours,
    MinCorner,
    DistinctNumbers,
    MaxSeatSpread,
};
inline constexpr int kCriterionCount = 10;

// How many candidate worlds a balanced build tries at most: by default, and
// the most it may be asked to.
inline constexpr int kDefaultBalancedTries = 10000;
inline constexpr int kMostBalancedTries = 1000000;

// The limit a criterion with a bound may take, inclusive.
struct CriterionRange {
    int lowest;
    int highest;
};

// What a fair world must meet. Each criterion is on or off; five carry a
// bound.
struct BalanceCriteria {
    bool redApart = true;
    bool equalApart = true;
    bool twoTwelveApart = false;
    bool limitGroup = true;
    int maxGroup = 3;
    bool limitPipSpread = true;
    int maxPipSpread = 6;
    bool limitCorner = true;
    int maxCornerPips = 12;
    bool fairHarbours = true;
    // Every inland corner (three land hexes) at least this many pips.
    bool limitMinCorner = false;
    int minCornerPips = 5;
    // No number twice on the hexes of one resource.
    bool distinctNumbers = false;
    bool limitSeatSpread = false;
    int maxSeatSpread = 2;
    // The seats the opening is dealt to; 0 for the board's own count.
    int seats = 0;

    static constexpr CriterionRange kGroupRange{1, 10};
    static constexpr CriterionRange kPipSpreadRange{0, 30};
    static constexpr CriterionRange kCornerRange{5, 15};
    static constexpr CriterionRange kMinCornerRange{1, 15};
    static constexpr CriterionRange kSeatSpreadRange{0, 30};
    static constexpr CriterionRange kSeatsRange{kFewestSeats, kMostSeats};

    bool IsOn(Criterion criterion) const;
    void SetOn(Criterion criterion, bool on);

    friend bool operator==(const BalanceCriteria&, const BalanceCriteria&) = default;
};

// The bound a criterion carries: the member holding it and the range it may
// take.
struct CriterionBound {
    int BalanceCriteria::*value;
    CriterionRange range;
};
// Nothing for the criteria that are only on or off.
std::optional<CriterionBound> BoundOf(Criterion criterion);

// A set of criteria as bits: bit i stands for Criterion i.
using CriterionSet = uint32_t;

inline constexpr CriterionSet CriterionBit(Criterion criterion) {
    return CriterionSet{1} << static_cast<int>(criterion);
}

// The statistics the criteria judge, leaving out what none of them reads.
WorldStatistics JudgedStatistics(const CWorldBoard& board, const BalanceCriteria& criteria);

// The figure a criterion judges, as the world has it: the pairs, the
// largest group, the spreads, the best corner, the unfair harbours, the least
// inland corner or the repeated numbers.
int JudgedFigure(Criterion criterion, const WorldStatistics& statistics);
// How far the figures are from meeting one criterion, judged whether it is on
// or not, graded so that a world nearer to passing scores lower: pairs,
// excess pips, hexes beyond a group's bound and so on. 0 exactly when the
// criterion is met.
int CriterionShortfall(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                       Criterion criterion);
// Whether the figures meet one criterion, judged whether it is on or not.
bool MeetsCriterion(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                    Criterion criterion);
// The criteria that are on and not met; 0 for a fair world.
CriterionSet FailedCriteria(const WorldStatistics& statistics, const BalanceCriteria& criteria);
int CountCriteria(CriterionSet set);
// The shortfall of each criterion, in criterion order.
using CriterionShortfalls = std::array<int, kCriterionCount>;
// The shortfalls of the criteria that are on, added up.
int ChosenShortfall(const CriterionShortfalls& shortfalls, const BalanceCriteria& criteria);
// How far the figures are from meeting every criterion that is on; 0 exactly
// when every criterion that is on is met.
int CriteriaShortfall(const WorldStatistics& statistics, const BalanceCriteria& criteria);

// A short name for options and machine output ("red-apart", "max-group", ...).
std::string_view CriterionName(Criterion criterion);

}  // namespace hexwright
