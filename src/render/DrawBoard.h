#pragma once

#include <QPainter>

#include "board/WorldBoard.h"
#include "render/SpriteSheets.h"

namespace hexwright {

// Draws one board in canvas coordinates (0, 0 is the canvas's top left),
// source-over: the sea frame if asked for, then tiles, chips and ports, each
// layer in board order so that a lower row overlaps the row above; the
// balance marks on top when asked for.
void DrawBoard(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets,
               bool withSeaFrame, bool withBalanceMarks = false);

}  // namespace hexwright
