#pragma once

#include "balance/BalanceCriteria.h"
#include "board/WorldBoard.h"

namespace hexwright {

// Rearranging moves chips between chip hexes and tiles (terrain with its
// chip) between land hexes, so some figures never change: how many hexes
// carrying a chip each resource has, and how many chips of each number there
// are. Those alone can rule a criterion out before any search.

// Whether the chips on the hexes of each resource can be dealt so that no
// resource carries a number twice. Moves can put any chip on any chip hex, so
// this is whether a table of resources by numbers, each cell 0 or 1, can have
// each resource's chip hexes as its row sums and each number's chips as its
// column sums (the Gale-Ryser condition). It fails, for one, when a resource
// has more chip hexes than there are numbers.
bool DistinctNumbersWithinReach(const CWorldBoard& board);

// The chosen criteria less those the checks above rule out on this board.
BalanceCriteria ReachableCriteria(const CWorldBoard& board, const BalanceCriteria& criteria);
// Whether rearranging the board could meet the chosen criteria as far as the
// checks above can tell; true when none of them rules a chosen one out.
bool CriteriaWithinReach(const CWorldBoard& board, const BalanceCriteria& criteria);

}  // namespace hexwright
