#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Lays the pool's codes on the hexes bottom-up, one code per hex, in pool order.
void BuildRandomTiles(BuildContext& context, CTilePool& landPool);

}  // namespace hexwright
