#pragma once

#include "balance/CriterionWords.h"

namespace hexwright {

// The core's words in the window's language: each English pattern goes
// through the window's translations under the context "CriterionWords".
const WordLookup& WindowWords();

}  // namespace hexwright
