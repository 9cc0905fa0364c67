#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"
#include "builder/BuildCommand.h"
#include "generate/RandomGenerator.h"
#include "settings/BuildSettings.h"

namespace hexwright {

// Where the candidates of a balanced search come from. Candidate i is the
// world an ordinary Instant build makes when the interface generator holds
// state i of this walk. The walk never cycles within 2^32 steps, unlike the
// states an Instant build leaves behind (each reseeds from a 15-bit seed).
class CCandidateStates {
public:
    explicit CCandidateStates(uint32_t start) : next_(start) {}

    // The state to try next; each call moves on.
    uint32_t Take() {
        const uint32_t state = next_;
        next_ += kStride;
        return state;
    }
    // The state the next Take returns; a following search starts here.
    uint32_t Next() const { return next_; }

private:
    // Odd, so the walk visits every 32-bit state once; far from small steps,
    // so neighbouring candidates start their shuffles far apart.
    static constexpr uint32_t kStride = 0x9E3779B9u;
    uint32_t next_;
};

// The world a balanced search settled on.
struct BalancedWorld {
    // The interface generator state an ordinary build starts from to make this
    // world again, at any speed.
    uint32_t generatorState = 0;
    CWorldBoard board;
    WorldStatistics statistics;
    // The chosen criteria this world misses; 0 when it passes them all.
    CriterionSet failed = 0;
    int candidatesTried = 0;
    // Whether the board is the candidate of generatorState rearranged: an
    // ordinary build from that state makes the board before rearranging.
    bool rearranged = false;

    bool Passes() const { return failed == 0; }
};

struct BalancedSearchResult {
    std::optional<BalancedWorld> world;
    // What the pools lack when the settings allow no build (see BuildPlan).
    std::optional<PoolShortage> shortage;
};

// Tries up to `tries` candidates (at least one) from `states` and keeps the
// first that meets every chosen criterion, or else the one failing the
// fewest, the earliest among equals. Leaves `states` just behind the last
// candidate tried. Deterministic: the same settings, criteria and states give
// the same world.
// After each candidate that is not chosen, keepGoing (when given) hears how
// many were tried; returning false ends the search early with the best so far.
// The plan is ReadBuild's of the settings, for callers that search many times.
// bestChanged (when given) hears the world the search would give if it ended
// now, each time that changes, before keepGoing hears the count: a front end
// that cannot wait for the search's end still knows its best. Its statistics
// may hold only what the criteria judge.
using BestWorldChanged = std::function<void(const BalancedWorld& best)>;
BalancedSearchResult FindBalancedWorld(const BuildPlan& read, const BalanceCriteria& criteria,
                                       CCandidateStates& states, int tries = kDefaultBalancedTries,
                                       const std::function<bool(int tried)>& keepGoing = {},
                                       const BestWorldChanged& bestChanged = {});
inline BalancedSearchResult FindBalancedWorld(
    const BuildSettings& settings, const BalanceCriteria& criteria, CCandidateStates& states,
    int tries = kDefaultBalancedTries, const std::function<bool(int tried)>& keepGoing = {}) {
    return FindBalancedWorld(ReadBuild(settings), criteria, states, tries, keepGoing);
}

// Whole candidates a rearranging search tries before it rearranges the
// nearest: most worlds that pass the usual criteria come within them.
inline constexpr int kFirstStageTries = 25;

struct BalancedSearchBudget {
    int tries = kDefaultBalancedTries;
    // Whether to rearrange the nearest candidate when the first ones miss.
    bool rearrange = true;
};

// The balanced search the front ends run. Without rearranging it is
// FindBalancedWorld with the whole budget. With it, FindBalancedWorld with
// at most kFirstStageTries candidates (so a world found among them is the
// same either way); when none passes, its choice is rearranged until it
// passes (see RearrangeBoard), drawing from a generator seeded with the
// chosen state, so the result is as deterministic as the search. Criteria
// that no rearranging can meet on the chosen board (ReachableCriteria) are
// left out of the rearranging's aim, and reported missed. When rearranging
// cannot meet them either, whole candidates go on up to the budget's tries,
// and the result is the first that passes, else the nearest of those and the
// rearranged world (the rearranged among equals); candidatesTried counts
// every whole candidate tried.
// keepGoing hears the candidates tried, during rearranging too; bestChanged
// hears the world the search would give now, as for FindBalancedWorld.
BalancedSearchResult SearchBalancedWorld(const BuildPlan& read, const BalanceCriteria& criteria,
                                         CCandidateStates& states,
                                         const BalancedSearchBudget& budget,
                                         const std::function<bool(int tried)>& keepGoing = {},
                                         const BestWorldChanged& bestChanged = {});
inline BalancedSearchResult SearchBalancedWorld(
    const BuildSettings& settings, const BalanceCriteria& criteria, CCandidateStates& states,
    const BalancedSearchBudget& budget, const std::function<bool(int tried)>& keepGoing = {},
    const BestWorldChanged& bestChanged = {}) {
    return SearchBalancedWorld(ReadBuild(settings), criteria, states, budget, keepGoing,
                               bestChanged);
}

}  // namespace hexwright
