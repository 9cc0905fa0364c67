#pragma once

#include "generate/BuildJob.h"

namespace hexwright {

// Turns empty hexes next to land into sea, bottom-up, while the allowance lasts.
void AddCoast(BuildContext& context, int& seaAllowance);

// Turns empty hexes into sea in board order, top row first, while the
// allowance lasts.
void AddFinalSea(BuildContext& context, int& seaAllowance);

}  // namespace hexwright
