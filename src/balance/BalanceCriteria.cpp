#include "balance/BalanceCriteria.h"

#include <bit>

namespace hexwright {

namespace {

constexpr std::string_view kNames[kCriterionCount] = {
    "red-apart",      "equal-apart", "two-twelve-apart", "max-group",
    "max-pip-spread", "max-corner",  "fair-harbours",
};

// The switch of each criterion, in criterion order.
constexpr bool BalanceCriteria::*kSwitches[kCriterionCount] = {
    &BalanceCriteria::redApart,       &BalanceCriteria::equalApart,
    &BalanceCriteria::twoTwelveApart, &BalanceCriteria::limitGroup,
    &BalanceCriteria::limitPipSpread, &BalanceCriteria::limitCorner,
    &BalanceCriteria::fairHarbours,
};

}  // namespace

bool BalanceCriteria::IsOn(Criterion criterion) const {
    const int index = static_cast<int>(criterion);
    return index >= 0 && index < kCriterionCount && this->*kSwitches[index];
}

void BalanceCriteria::SetOn(Criterion criterion, bool on) {
    const int index = static_cast<int>(criterion);
    if (index >= 0 && index < kCriterionCount)
        this->*kSwitches[index] = on;
}

bool MeetsCriterion(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                    Criterion criterion) {
    switch (criterion) {
        case Criterion::RedApart:
            return statistics.neighbours.red == 0;
        case Criterion::EqualApart:
            return statistics.neighbours.equal == 0;
        case Criterion::TwoTwelveApart:
            return statistics.neighbours.twoTwelve == 0;
        case Criterion::MaxGroup:
            return statistics.LargestGroupOfAll() <= criteria.maxGroup;
        case Criterion::MaxPipSpread:
            return statistics.pipSpread <= criteria.maxPipSpread;
        case Criterion::MaxCorner:
            return statistics.maxCornerPips <= criteria.maxCornerPips;
        case Criterion::FairHarbours:
            return statistics.unfairHarbours == 0;
    }
    return true;
}

CriterionSet FailedCriteria(const WorldStatistics& statistics, const BalanceCriteria& criteria) {
    CriterionSet failed = 0;
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (criteria.IsOn(criterion) && !MeetsCriterion(statistics, criteria, criterion))
            failed |= CriterionBit(criterion);
    }
    return failed;
}

int CountCriteria(CriterionSet set) {
    return std::popcount(set);
}

std::string_view CriterionName(Criterion criterion) {
    const int index = static_cast<int>(criterion);
    return index >= 0 && index < kCriterionCount ? kNames[index] : "";
}

std::string DescribeCriterion(Criterion criterion, const BalanceCriteria& criteria) {
    switch (criterion) {
        case Criterion::RedApart:
            return "6 and 8 never neighbours";
        case Criterion::EqualApart:
            return "equal numbers never neighbours";
        case Criterion::TwoTwelveApart:
            return "2 and 12 never neighbours";
        case Criterion::MaxGroup:
            return "largest same-terrain group at most " + std::to_string(criteria.maxGroup);
        case Criterion::MaxPipSpread:
            return "pip spread at most " + std::to_string(criteria.maxPipSpread);
        case Criterion::MaxCorner:
            return "corner value at most " + std::to_string(criteria.maxCornerPips);
        case Criterion::FairHarbours:
            return "no 2:1 harbour on its own resource's 6 or 8";
    }
    return {};
}

std::string DescribeFailures(CriterionSet failed, const BalanceCriteria& criteria) {
    std::string text;
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if ((failed & CriterionBit(criterion)) == 0)
            continue;
        if (!text.empty())
            text += "; ";
        text += DescribeCriterion(criterion, criteria);
    }
    return text;
}

}  // namespace hexwright
