#pragma once

#include <QPainterPath>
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

// Where a corner lies on the canvas: a ring round the point its hexes meet.
QRectF CornerArea(const CWorldBoard& board, const BoardCorner& corner);
// Where a hex's tile lies on the canvas.
QRectF HexArea(const CWorldBoard& board, HexPosition hex);
// Where a harbour's piece lies on the canvas, with a margin round it.
QRectF HarbourArea(const CWorldBoard& board, HexPosition port);

// How the board view lights a place: a ring round an area above, or a hex's
// own outline, the six corners of its tile.
QPainterPath RingRound(const QRectF& area);
std::vector<QPainterPath> RingsRound(const std::vector<QRectF>& areas);
QPainterPath HexOutline(const CWorldBoard& board, HexPosition hex);

}  // namespace hexwright
