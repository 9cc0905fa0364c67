#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Rolls island sizes with dice, grows each island on the island work board
// and drops it into the main board where it packs the lowest rows fullest.
void BuildDiceIslands(BuildContext& context, CTilePool& landPool, int landTiles, int seaTiles,
                      int initialIslandCount, int initialIslandDie, int initialIslandExtraDie,
                      int initialIslandBonus, int remainingIslandDie, int remainingIslandBonus);

// Places the island at its best orientation and position on target, or
// returns false and leaves target unchanged. Taking short cuts, the island
// must be mask-droppable, as the island work board always is.
bool DropIsland(const CWorldBoard& island, CWorldBoard& target, ShortCuts shortCuts);

}  // namespace hexwright
