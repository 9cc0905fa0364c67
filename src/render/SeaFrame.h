#pragma once

#include <QPainter>

#include "board/WorldBoard.h"
#include "render/SpriteSheets.h"

namespace hexwright {

// Draws the sea frame of the board's size type, in canvas coordinates: the
// rectangles from the standard frame widened by border strips, the hexagons
// from the large frame (stretched by two rows where needed) plus the sea
// tiles between frame and board. The full grid has no frame.
void DrawSeaFrame(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets);

}  // namespace hexwright
