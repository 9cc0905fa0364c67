#pragma once

#include <QPoint>
#include <QSize>

#include "board/WorldBoard.h"

namespace hexwright {

// Pixel placement of a board on its canvas; the grid itself knows no pixels.
constexpr int kHexStepX = 37;
constexpr int kHexStepY = 64;
constexpr QSize kTileSize{75, 86};
constexpr QSize kChipSize{24, 24};
constexpr QSize kPortSize{47, 52};
// Canvas point of the box of grid position (0, 0) of the sea frame; a board's
// own origin lies its frame margin further in.
constexpr QPoint kFrameGridOrigin{45, 42};

// The fixed logical size a board is composed at, by its size type.
QSize GetCanvasSize(const CWorldBoard& board);

// Canvas point of hex (0, 0)'s box.
QPoint BoardOrigin(const CWorldBoard& board);

QPoint HexBoxPoint(const CWorldBoard& board, int x, int y);
QPoint ChipPoint(const CWorldBoard& board, int x, int y);
// Where the port picture of frame position (x, y) goes when it faces direction d
// (directions outside 0..5 count as NorthEast).
QPoint PortPoint(const CWorldBoard& board, int x, int y, int direction);

}  // namespace hexwright
