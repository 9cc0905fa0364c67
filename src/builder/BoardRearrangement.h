#pragma once

#include <functional>

#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// How many rearranging moves one search makes at most.
inline constexpr int kRearrangeMoves = 30000;

struct Rearrangement {
    CWorldBoard board;
    // As the criteria judge them (JudgedStatistics).
    WorldStatistics statistics;
    // The chosen criteria the board still misses; 0 when it passes them all.
    CriterionSet failed = 0;
};

// Moves a board's contents about until it meets the criteria: number chips
// between hexes that carry one, whole land tiles (terrain with its chip)
// between land hexes, harbour kinds between harbours. Sea, land and harbour
// positions stay where they are. A local search: a move that leaves the
// board no further from the criteria is kept, a worse one now and then, so
// that it can leave a dead end. Ends at the first board that passes, after
// `moves` moves, or when keepGoing (asked every few hundred moves) says no,
// with the nearest board it saw. The same board, criteria and generator
// state give the same result.
Rearrangement RearrangeBoard(const CWorldBoard& board, const BalanceCriteria& criteria,
                             CRandomGenerator& random, int moves = kRearrangeMoves,
                             const std::function<bool()>& keepGoing = {});

}  // namespace hexwright
