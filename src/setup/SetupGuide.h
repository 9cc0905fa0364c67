#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/SetupWords.h"

namespace hexwright {

// One step of the guided layout: what to lay, in large type, and where.
struct GuideStep {
    // The hexes lit: one, or a whole row; none for a harbour.
    std::vector<HexPosition> hexes;
    // The harbour lit, by its frame position.
    std::optional<HexPosition> harbour;
    // "wood 6", "sea, wood 6, clay 10", "wood 2:1 harbour".
    std::string what;
    // "Row 3, hex 2", "Row 3", "facing south-west: wood 6 (row 3, hex 2)".
    std::string where;
};

// The board in the order it is laid on the table: every hex in row order,
// one at a time or a row at a time, then every harbour one at a time.
std::vector<GuideStep> GuideSteps(const CWorldBoard& board, const SetupLayout& layout, bool byRows,
                                  const WordLookup& lookup = {});

}  // namespace hexwright
