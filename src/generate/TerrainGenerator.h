#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Makes a midpoint-displacement height map over the board, turns the landTiles
// highest hexes into land and lays the land tiles bottom-up.
void BuildTerrain(BuildContext& context, CTilePool& landPool, int landTiles, double hillFactor);

}  // namespace hexwright
