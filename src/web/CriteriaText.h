#pragma once

#include <string>
#include <string_view>

#include "balance/CriteriaGrammar.h"
#include "balance/CriterionWords.h"

namespace hexwright {

// Every criterion of `criteria`: its name, whether it is chosen, its words
// (in the lookup's language), its label as the English the page translates,
// and the bound and range of those that have one, as a JSON array.
std::string CriteriaJson(const BalanceCriteria& criteria, const WordLookup& lookup = {});

// The choice as the page shows it, as JSON members: "text", the choice as
// changes to the defaults (what builds, statistics and links take), then
// "criteria" as CriteriaJson gives them, "rearrange" and "seats".
std::string CriteriaChoiceJsonMembers(const CriteriaChoice& choice);

// The choice of `text` after one of the page's controls changed: criterion
// `name`, or "rearrange" or "seats", turned on or off, with the number its box
// holds kept within its range as a spin box keeps it (the bound stays as it
// was when the box holds no whole number; the seats go back to the board's
// own count). The choice is the one its text gives, so a bound of a criterion
// that is off goes back to its default.
CriteriaRead ChangeCriteria(std::string_view text, std::string_view name, bool on,
                            std::string_view number);

}  // namespace hexwright
