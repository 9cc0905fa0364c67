#include "builder/BalancedSearch.h"

#include <algorithm>

#include "balance/CriteriaReach.h"
#include "builder/BoardRearrangement.h"

namespace hexwright {

namespace {

// The candidate of one interface generator state, exactly as an ordinary
// Instant build makes it; nullopt when the settings allow no build.
std::optional<CWorldBoard> BuildCandidate(const BuildPlan& read, uint32_t generatorState) {
    if (read.IsRefused())
        return std::nullopt;
    CRandomGenerator interfaceRandom(generatorState);
    WorldState world;
    CSilentBuildSteps steps;
    BuildWorldNow(read, world, interfaceRandom, steps);
    return world.mainBoard;
}

}  // namespace

BalancedSearchResult FindBalancedWorld(const BuildPlan& read, const BalanceCriteria& criteria,
                                       CCandidateStates& states, int tries,
                                       const std::function<bool(int tried)>& keepGoing,
                                       const BestWorldChanged& bestChanged) {
    tries = std::max(tries, 1);
    std::optional<BalancedWorld> best;
    for (int tried = 1; tried <= tries; ++tried) {
        const uint32_t state = states.Take();
        std::optional<CWorldBoard> board = BuildCandidate(read, state);
        if (!board)
            return {std::nullopt, read.shortage};
        const WorldStatistics statistics = JudgedStatistics(*board, criteria);
        const CriterionSet failed = FailedCriteria(statistics, criteria);
        const bool better = !best || CountCriteria(failed) < CountCriteria(best->failed);
        if (better)
            best = BalancedWorld{state, *board, statistics, failed, 0};
        best->candidatesTried = tried;
        if (better && bestChanged)
            bestChanged(*best);
        if (failed == 0 || (keepGoing && !keepGoing(tried)))
            break;
    }
    // The search judged without what no criterion reads; the result has it all.
    best->statistics = ComputeWorldStatistics(best->board, criteria.seats);
    return {std::move(best), std::nullopt};
}

BalancedSearchResult SearchBalancedWorld(const BuildPlan& read, const BalanceCriteria& criteria,
                                         CCandidateStates& states,
                                         const BalancedSearchBudget& budget,
                                         const std::function<bool(int tried)>& keepGoing,
                                         const BestWorldChanged& bestChanged) {
    if (!budget.rearrange)
        return FindBalancedWorld(read, criteria, states, budget.tries, keepGoing, bestChanged);
    bool stopped = false;
    BalancedSearchResult result = FindBalancedWorld(
        read, criteria, states, std::min(budget.tries, kFirstStageTries),
        [&](int tried) {
            stopped = keepGoing && !keepGoing(tried);
            return !stopped;
        },
        bestChanged);
    if (!result.world || result.world->Passes() || stopped)
        return result;
    BalancedWorld& world = *result.world;
    CRandomGenerator random(world.generatorState);
    // A criterion no rearranging can meet on this board is left out of the
    // aim, so that the search ends once the others are met rather than
    // running through all its moves.
    const BalanceCriteria aim = ReachableCriteria(world.board, criteria);
    const Rearrangement rearranged = RearrangeBoard(world.board, aim, random, kRearrangeMoves, [&] {
        return !keepGoing || keepGoing(world.candidatesTried);
    });
    const WorldStatistics statistics = ComputeWorldStatistics(rearranged.board, criteria.seats);
    const CriterionSet failed = FailedCriteria(statistics, criteria);
    if (!(rearranged.board == world.board) &&
        CountCriteria(failed) <= CountCriteria(world.failed)) {
        world.board = rearranged.board;
        world.statistics = statistics;
        world.failed = failed;
        world.rearranged = true;
        if (bestChanged)
            bestChanged(world);
    }
    const int triedSoFar = world.candidatesTried;
    const int triesLeft = budget.tries - triedSoFar;
    if (world.Passes() || triesLeft <= 0 || (keepGoing && !keepGoing(triedSoFar)))
        return result;
    // Rearranging could not meet the criteria: whole worlds go on, up to the
    // tries asked for, as a search without rearranging would. Only one with
    // fewer misses than this world would be given instead of it.
    const int misses = CountCriteria(world.failed);
    BalancedSearchResult more = FindBalancedWorld(
        read, criteria, states, triesLeft,
        [&](int tried) { return !keepGoing || keepGoing(triedSoFar + tried); },
        [&](const BalancedWorld& better) {
            if (!bestChanged || CountCriteria(better.failed) >= misses)
                return;
            BalancedWorld heard = better;
            heard.candidatesTried += triedSoFar;
            bestChanged(heard);
        });
    const int tried = triedSoFar + more.world->candidatesTried;
    if (more.world->Passes() || CountCriteria(more.world->failed) < CountCriteria(world.failed))
        result = std::move(more);
    result.world->candidatesTried = tried;
    return result;
}

}  // namespace hexwright
