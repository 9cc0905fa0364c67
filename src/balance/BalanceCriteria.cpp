/*
 * Measures how far a board's statistics are from the chosen balance criteria. CriterionShortfall
 * gives one number for a criterion, where 0 means met, and MeetsCriterion, CriteriaShortfall and
 * FailedCriteria all rest on it, so they agree with one another. Tables indexed by the enum value
 * link each criterion to its name and its switch. JudgedFigure gives the single figure behind a
 * criterion, while the shortfalls for groups and corners add up a whole tally.
 */
#include "balance/BalanceCriteria.h"

#include <algorithm>
#include <bit>

#include "balance/BoardFacts.h"

namespace hexwright {

namespace {

// The place in the list is the criterion's enum value, so a new criterion needs its entry at the
// same index here and in kSwitches. A missing last entry still compiles: it leaves an empty name
// here, but a null member pointer there, which IsOn and SetOn must not follow.
constexpr std::string_view kNames[kCriterionCount] = {
    "red-apart",  "equal-apart",   "two-twelve-apart", "max-group",        "max-pip-spread",
    "max-corner", "fair-harbours", "min-corner",       "distinct-numbers", "max-seat-spread",
};

// The switch of each criterion, in criterion order.
constexpr bool BalanceCriteria::*kSwitches[kCriterionCount] = {
    &BalanceCriteria::redApart,        &BalanceCriteria::equalApart,
    &BalanceCriteria::twoTwelveApart,  &BalanceCriteria::limitGroup,
    &BalanceCriteria::limitPipSpread,  &BalanceCriteria::limitCorner,
    &BalanceCriteria::fairHarbours,    &BalanceCriteria::limitMinCorner,
    &BalanceCriteria::distinctNumbers, &BalanceCriteria::limitSeatSpread,
};

}  // namespace

// The bound is given as a pointer to member with its range, not as a value, so one result serves
// for any BalanceCriteria object.
std::optional<CriterionBound> BoundOf(Criterion criterion) {
    switch (criterion) {
        case Criterion::MaxGroup:
            return CriterionBound{&BalanceCriteria::maxGroup, BalanceCriteria::kGroupRange};
        case Criterion::MaxPipSpread:
            return CriterionBound{&BalanceCriteria::maxPipSpread, BalanceCriteria::kPipSpreadRange};
        case Criterion::MaxCorner:
            return CriterionBound{&BalanceCriteria::maxCornerPips, BalanceCriteria::kCornerRange};
        case Criterion::MinCorner:
            return CriterionBound{&BalanceCriteria::minCornerPips,
                                  BalanceCriteria::kMinCornerRange};
        case Criterion::MaxSeatSpread:
            return CriterionBound{&BalanceCriteria::maxSeatSpread,
                                  BalanceCriteria::kSeatSpreadRange};
        // These criteria ask for a count of zero, so they have no bound to set.
        case Criterion::RedApart:
        case Criterion::EqualApart:
        case Criterion::TwoTwelveApart:
        case Criterion::FairHarbours:
        case Criterion::DistinctNumbers:
            break;
    }
    return std::nullopt;
}

bool BalanceCriteria::IsOn(Criterion criterion) const {
    const int index = static_cast<int>(criterion);
    // The range is tested before the table is read, so a value outside the enum counts as switched
    // off; SetOn ignores such a value in the same way.
    return index >= 0 && index < kCriterionCount && this->*kSwitches[index];
}

void BalanceCriteria::SetOn(Criterion criterion, bool on) {
    const int index = static_cast<int>(criterion);
    if (index >= 0 && index < kCriterionCount)
        this->*kSwitches[index] = on;
}

WorldStatistics JudgedStatistics(const CWorldBoard& board, const BalanceCriteria& criteria) {
    // The seats and the seat spread switch go into the computation, so statistics made before
    // either was changed may not suit the new criteria.
    return ComputeWorldStatistics(board, criteria.seats, criteria.limitSeatSpread);
}

int JudgedFigure(Criterion criterion, const WorldStatistics& statistics) {
    switch (criterion) {
        case Criterion::RedApart:
            return statistics.neighbours.red;
        case Criterion::EqualApart:
            return statistics.neighbours.equal;
        case Criterion::TwoTwelveApart:
            return statistics.neighbours.twoTwelve;
        case Criterion::MaxGroup:
            return statistics.LargestGroupOfAll();
        case Criterion::MaxPipSpread:
            return statistics.pipSpread;
        case Criterion::MaxCorner:
            return statistics.maxCornerPips;
        case Criterion::FairHarbours:
            return statistics.unfairHarbours;
        case Criterion::MinCorner:
            return statistics.minInlandCornerPips;
        case Criterion::DistinctNumbers:
            return statistics.repeatedNumbers;
        case Criterion::MaxSeatSpread:
            return statistics.seatSpread;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // about a criterion left out.
    return 0;
}

int CriterionShortfall(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                       Criterion criterion) {
    int shortfall = 0;
    switch (criterion) {
        case Criterion::RedApart:
        case Criterion::EqualApart:
        case Criterion::TwoTwelveApart:
        case Criterion::FairHarbours:
        case Criterion::DistinctNumbers:
            // With no bound to subtract, the figure is itself the shortfall: 3 red neighbours give
            // 3.
            return JudgedFigure(criterion, statistics);
        case Criterion::MaxPipSpread:
            return ExcessOver(statistics.pipSpread, criteria.maxPipSpread);
        case Criterion::MaxSeatSpread:
            return ExcessOver(statistics.seatSpread, criteria.maxSeatSpread);
        case Criterion::MaxGroup:
            // Each size is weighted by the number of groups that have it, so two groups over the
            // limit count twice and ending one of them already lowers the result. The last size is
            // included, so the tally must reach index kGroupSizesTallied.
            for (int size = 1; size <= kGroupSizesTallied; ++size)
                shortfall += statistics.groupsBySize[size] * GroupExcess(size, criteria.maxGroup);
            return shortfall;
        case Criterion::MaxCorner:
            // Works on all corners and not just the highest: two corners of 13 pips add the excess
            // of 13 over the maximum twice.
            for (int pips = 0; pips <= kMostCornerPips; ++pips)
                shortfall +=
                    statistics.cornersByPips[pips] * ExcessOver(pips, criteria.maxCornerPips);
            return shortfall;
        case Criterion::MinCorner:
            // The arguments are the other way round from MaxCorner, with the bound first, so that
            // corners below the minimum count. Only the inland tally is used, to match the figure
            // in JudgedFigure.
            for (int pips = 0; pips <= kMostCornerPips; ++pips)
                shortfall +=
                    statistics.inlandCornersByPips[pips] * ExcessOver(criteria.minCornerPips, pips);
            return shortfall;
    }
    return 0;
}

bool MeetsCriterion(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                    Criterion criterion) {
    return CriterionShortfall(statistics, criteria, criterion) == 0;
}

// Adds up shortfalls worked out beforehand, indexed by enum value. With 3 for RedApart, 2 for
// EqualApart and only RedApart switched on, the total is 3. It equals CriteriaShortfall if the
// entries came from the same statistics and bounds.
int ChosenShortfall(const CriterionShortfalls& shortfalls, const BalanceCriteria& criteria) {
    int total = 0;
    for (int i = 0; i < kCriterionCount; ++i) {
        if (criteria.IsOn(static_cast<Criterion>(i)))
            total += shortfalls[i];
    }
    return total;
}

// Pips and plain counts are added without weights, so one pip too many counts as much as one pair
// of equal neighbours.
int CriteriaShortfall(const WorldStatistics& statistics, const BalanceCriteria& criteria) {
    int total = 0;
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (criteria.IsOn(criterion))
            total += CriterionShortfall(statistics, criteria, criterion);
    }
    return total;
}

CriterionSet FailedCriteria(const WorldStatistics& statistics, const BalanceCriteria& criteria) {
    CriterionSet failed = 0;
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        // A criterion that is switched off is left out of the set however bad its figure is.
        if (criteria.IsOn(criterion) && !MeetsCriterion(statistics, criteria, criterion))
            failed |= CriterionBit(criterion);
    }
    return failed;
}

int CountCriteria(CriterionSet set) {
    // std::popcount accepts only unsigned types, so CriterionSet must remain one; a set with two
    // bits on gives 2.
    return std::popcount(set);
}

std::string_view CriterionName(Criterion criterion) {
    const int index = static_cast<int>(criterion);
    // The names are string literals, so the returned view stays valid; a value outside the enum
    // gives an empty one.
    return index >= 0 && index < kCriterionCount ? kNames[index] : "";
}

}  // namespace hexwright
