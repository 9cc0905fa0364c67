#pragma once

#include <string>

#include "balance/BalanceCriteria.h"
#include "balance/BalanceSurvey.h"
#include "balance/WorldStatistics.h"

namespace hexwright {

// The statistics of one world for people: a table per resource, the other
// figures, and each chosen criterion with its verdict.
std::string StatisticsText(const WorldStatistics& statistics, const BalanceCriteria& criteria);

// The same as the members of one JSON object, without the braces, so a
// caller can put its own members (the world code) in front.
std::string StatisticsJsonMembers(const WorldStatistics& statistics,
                                  const BalanceCriteria& criteria);

// The survey table: each criterion with the worlds that meet it, then the
// distributions of pip spread and best corner value.
std::string SurveyText(const BalanceSurvey& survey, const BalanceCriteria& criteria);

}  // namespace hexwright
