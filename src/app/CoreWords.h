#pragma once

#include <QString>

#include "balance/CriterionWords.h"
#include "builder/PoolChecks.h"

namespace hexwright {

// The core's words in the window's language: each English pattern goes
// through the window's translations under the context "CriterionWords", a
// list text of the settings (a board size) under "Settings".
const WordLookup& WindowWords();

// Why a build is refused, in the window's language: the shortage of the pools
// in its own words (context "PoolShortage").
QString RefusalWords(const PoolShortage& shortage);

}  // namespace hexwright
