#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Cuts the board into islands with rivers of sea, lines the banks with land
// and grows the land inward.
void BuildRivers(BuildContext& context, CTilePool& landPool, int landTiles, int seaTiles,
                 int islandCount, int minIslandArea);

// Cuts one river from a random edge hex into the main board.
void CarveRiver(BuildContext& context, int& seaAllowance);

// Lays land from the pool on the empty hexes next to sea, in board order.
void LineBanks(BuildContext& context, CTilePool& landPool);

}  // namespace hexwright
