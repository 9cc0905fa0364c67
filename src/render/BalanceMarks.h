#pragma once

#include <QPainter>

#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"

namespace hexwright {

// Marks the fairness figures on a drawn board, in canvas coordinates: a ring
// with its value on each of the best corners (the bolder the nearer to the
// best value), and a red ring round every unfair harbour.
void DrawBalanceMarks(QPainter& painter, const CWorldBoard& board,
                      const WorldStatistics& statistics);

}  // namespace hexwright
