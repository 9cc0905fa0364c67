#pragma once

#include <string>

#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"
#include "board/HexGrid.h"
#include "board/TextMarks.h"
#include "board/WorldBoard.h"

namespace hexwright {

// What the players read about criteria, corners and harbours, written once
// for the window, the command-line tool and the page, in the words of a
// lookup (board/TextMarks.h); without a lookup the English is used.

// The criterion as the Balanced Builds dialog names it, without its bound:
// "Pip spread at most", "6 and 8 never neighbours".
const char* CriterionLabel(Criterion criterion);

// What the criterion asks, in words, with its bound ("largest same-terrain
// group at most 3").
std::string DescribeCriterion(Criterion criterion, const BalanceCriteria& criteria,
                              const WordLookup& lookup = {});
// The failed criteria in words, separated by "; ".
std::string DescribeFailures(CriterionSet failed, const BalanceCriteria& criteria,
                             const WordLookup& lookup = {});

// A missed criterion in a few words, the figure and what was asked:
// "pip spread 8 (at most 6)", "corner 13 (at most 12)",
// "6 and 8 neighbours 2 (none)".
std::string MissWords(Criterion criterion, const WorldStatistics& statistics,
                      const BalanceCriteria& criteria, const WordLookup& lookup = {});
// "pip spread 8 (at most 6), corner 13 (at most 12)".
std::string MissedWords(CriterionSet failed, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, const WordLookup& lookup = {});
// "misses: pip spread 8 (at most 6), corner 13 (at most 12)".
std::string MissesWords(CriterionSet failed, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, const WordLookup& lookup = {});

// What a player sees on a hex: "ore 6", "wheat" (no chip), "desert",
// "empty", "sea" (also for a hex off the board).
std::string HexWords(const CWorldBoard& board, HexPosition hex, const WordLookup& lookup = {});
// A corner by its three hexes: "wood 8, wheat 3, sheep 9".
std::string CornerWords(const CWorldBoard& board, const BoardCorner& corner,
                        const WordLookup& lookup = {});
// A corner with its value first: "11: wood 8, wheat 3, sheep 9".
std::string CornerValueWords(const CWorldBoard& board, const BoardCorner& corner,
                             const WordLookup& lookup = {});
// A harbour by its trade: "3:1 harbour", "wood 2:1 harbour".
std::string HarbourWords(int portKind, const WordLookup& lookup = {});
// An unfair harbour and the red chip it trades: "wood 2:1 harbour beside
// wood 8".
std::string UnfairHarbourWords(const CWorldBoard& board, HexPosition port,
                               const WordLookup& lookup = {});

}  // namespace hexwright
