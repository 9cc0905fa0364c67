#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Puts a chip from the pool on every chip-taking land hex, bottom-up, keeping
// to the number rule as far as 10000 redraws per hex allow.
void PlaceNumbers(BuildContext& context, CTilePool& numberPool, int numberRule);

}  // namespace hexwright
