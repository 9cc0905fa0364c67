#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Makes a midpoint-displacement height map over the board, turns the landTiles
// highest hexes into land and lays the land tiles bottom-up. Unwatched, the
// Jump search works out only the heights the land mask reads; DrawEach works
// out every one.
void BuildTerrain(BuildContext& context, TilePool& landPool, int landTiles, double hillFactor,
                  HopelessSearch search = HopelessSearch::Jump);

}  // namespace hexwright
