#pragma once

#include <string>
#include <string_view>

#include "balance/BalanceCriteria.h"

namespace hexwright {

// The balance criteria as a link carries them: comma-separated changes to the
// defaults, each named as the command-line option without its dashes
// ("no-red-apart", "two-twelve-apart", "max-corner=11", "no-max-group"), and
// the search's "no-rearrange" and "seats=N".
struct CriteriaRead {
    BalanceCriteria criteria;
    bool rearrange = true;
    std::string error;  // empty when every change was understood
};

CriteriaRead ReadCriteriaText(std::string_view text);

// Every criterion of `criteria`: its name, whether it is chosen, its words, and
// the bound and range of those that have one, as a JSON array.
std::string CriteriaJson(BalanceCriteria criteria);

}  // namespace hexwright
