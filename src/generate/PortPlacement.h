#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Places up to portCount ports from the pool on sea positions facing land; a
// port that finds no place in 10000 random candidates is left out.
void PlacePorts(BuildContext& context, int portCount, CTilePool& portPool);

}  // namespace hexwright
