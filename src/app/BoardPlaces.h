#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "balance/WorldStatistics.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

namespace hexwright {

// A place the statistics point at: named by what players see on the board
// ("corner 12: ore 6, wheat 8, wood 9") and where it lies on the canvas.
struct BoardPlace {
    QString name;
    QRectF canvasArea;
};

// The best corners, best first, then the unfair harbours.
std::vector<BoardPlace> NotablePlaces(const CWorldBoard& board, const WorldStatistics& statistics);

// What a player sees on a hex: "ore 6", "wheat" (no chip), "desert", "sea"
// (also for a hex off the board).
QString HexName(const CWorldBoard& board, HexPosition hex);

}  // namespace hexwright
