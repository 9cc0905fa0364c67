#pragma once

#include <QString>
#include <optional>
#include <string>

#include "balance/CriterionWords.h"
#include "builder/PoolChecks.h"

namespace hexwright {

// The core's words in the window's language: each English pattern goes
// through the window's translations under the context "CriterionWords", a
// list text of the settings (a board size) under "Settings".
const WordLookup& WindowWords();

// Why a build is refused, in the window's language: a shortage of the pools
// in its own words (context "PoolShortage"), any other refusal as the core
// gives it.
QString RefusalWords(const std::string& refusal, const std::optional<PoolShortage>& shortage);

}  // namespace hexwright
