#pragma once

#include <string>

#include "balance/BalanceCriteria.h"
#include "balance/BalanceSurvey.h"
#include "balance/WorldStatistics.h"

namespace hexwright {

// The statistics of one world for people: a table per resource, the other
// figures, and each chosen criterion with its verdict. A board decoded from
// less than a whole world code is no world a build could make, so it gets
// figures but no verdict.
std::string StatisticsText(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                           bool completeCode = true);

// The same as the members of one JSON object, without the braces, so a
// caller can put its own members (the world code) in front. Without a
// verdict, "complete" is false, "failed" empty and "balanced" null.
std::string StatisticsJsonMembers(const WorldStatistics& statistics,
                                  const BalanceCriteria& criteria, bool completeCode = true);

// The survey table: each criterion with the worlds that meet it, then the
// distributions of pip spread and best corner value.
std::string SurveyText(const BalanceSurvey& survey, const BalanceCriteria& criteria);
// The survey as one JSON object on one line.
std::string SurveyJson(const BalanceSurvey& survey, const BalanceCriteria& criteria);

}  // namespace hexwright
