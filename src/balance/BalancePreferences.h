#pragma once

#include <string>
#include <string_view>

#include "balance/BalanceCriteria.h"

namespace hexwright {

// What the window remembers about fair worlds, apart from the settings text
// (which stays exactly as it was, so older files and readers keep working).
struct BalancePreferences {
    bool balancedBuilds = false;
    BalanceCriteria criteria;
    int tries = kDefaultBalancedTries;
    bool showMarks = false;
    // Whether a search that misses rearranges its nearest world.
    bool rearrange = true;

    friend bool operator==(const BalancePreferences&, const BalancePreferences&) = default;
};

// One line of name=value pairs separated by commas, e.g.
// "balanced=1,red-apart=1,...,max-group=3,max-corner=off,...,tries=10000,marks=0,
// rearrange=1,seats=0".
std::string BalancePreferencesText(const BalancePreferences& preferences);
// Tolerant: unknown names are skipped, and a missing or unreadable value
// (or one out of its range) keeps its default.
BalancePreferences ParseBalancePreferences(std::string_view text);

}  // namespace hexwright
