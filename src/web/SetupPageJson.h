#pragma once

#include <optional>
#include <string>

#include "balance/CriterionWords.h"
#include "board/WorldBoard.h"
#include "settings/PieceCounts.h"

namespace hexwright {

// The setup sheet and the guided layout as the page shows them, one JSON
// object: "sheet": {"title", "pieces": [{"heading", "lines"}], "rows",
// "harbours"} in players' words (with the boxes a kind comes from when the
// sets are known), "canvas": the board picture's size, "steps" (every hex in
// row order, then every harbour) and "rowSteps" (a row at a time, then every
// harbour), each {"what", "where", "row" (from 0; -1 for a harbour), "area":
// [x, y, width, height], "outlines": [[x1, y1, ... x6, y6], ...]}: the area
// the board lights and the outline of each hex lit (none for a harbour), in
// canvas units. The words are in the language `lookup` gives, English
// without one.
std::string SetupPageJson(const CWorldBoard& board, const std::optional<SetSelection>& sets,
                          const WordLookup& lookup = {});

}  // namespace hexwright
