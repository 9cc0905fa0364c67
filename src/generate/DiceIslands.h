#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Rolls island sizes with dice, grows each island on the island work board
// and drops it into the main board where it packs the lowest rows fullest.
void BuildDiceIslands(BuildContext& context, TilePool& landPool, int landTiles, int seaTiles,
                      int initialIslandCount, int initialIslandDie, int initialIslandExtraDie,
                      int initialIslandBonus, int remainingIslandDie, int remainingIslandBonus);

// Places the island at its best orientation and position on target, or
// returns false and leaves target unchanged.
bool DropIsland(const CWorldBoard& island, CWorldBoard& target);

// The same search made with whole-board shifts, turns and overlays, for any
// island board. DropIsland takes the faster row mask search wherever it
// applies; this one serves the rest and holds that search to account in tests.
bool DropIslandByBoardShifts(const CWorldBoard& island, CWorldBoard& target);

}  // namespace hexwright
