/*
 * Places hexes, chips and ports by adding fixed offsets to a board origin that depends only on the
 * size type's frame margin. Chips, ports and corners all go through HexBoxPoint, so they move
 * together.
 */
#include "scene/SceneGeometry.h"

namespace hexwright {

SceneSize CanvasSize(const CWorldBoard& board) {
    const FrameMargin margin = SeaFrameMargin(board.sizeType);
    const int columns = margin.left + board.width + margin.right;
    // Nine columns and seven rows, margins included, give 461 x 553.
    const int rows = margin.top + board.height + margin.bottom;
    return {columns * kHexStepX + kCanvasBeyondGrid.width,
            rows * kHexStepY + kCanvasBeyondGrid.height};
}

ScenePoint BoardOrigin(const CWorldBoard& board) {
    const FrameMargin margin = SeaFrameMargin(board.sizeType);
    return kFrameGridOrigin + ScenePoint{margin.left * kHexStepX, margin.top * kHexStepY};
}

// Plain arithmetic without a range check, so frame positions outside the board work too. Columns
// are doubled: the next hex in a row is x + 2, 74 px on.
ScenePoint HexBoxPoint(const CWorldBoard& board, int x, int y) {
    return BoardOrigin(board) + ScenePoint{kHexStepX * x, kHexStepY * y};
}

// Side d runs from corner d to corner (d + 1) % 6, in the direction order of kPortOffsets.
std::array<ScenePointF, 6> HexCorners(const CWorldBoard& board, int x, int y) {
    const ScenePoint box = HexBoxPoint(board, x, y);
    const double left = box.x;
    const double middle = box.x + kTileSize.width / 2.0;
    const double right = box.x + kTileSize.width;
    const double quarter = kTileSize.height / 4.0;
    return {{{middle, static_cast<double>(box.y)},
             {right, box.y + quarter},
             {right, box.y + kTileSize.height - quarter},
             {middle, static_cast<double>(box.y + kTileSize.height)},
             {left, box.y + kTileSize.height - quarter},
             {left, box.y + quarter}}};
}

ScenePoint ChipPoint(const CWorldBoard& board, int x, int y) {
    return HexBoxPoint(board, x, y) + kChipOffset;
}

ScenePoint PortPoint(const CWorldBoard& board, int x, int y, int direction) {
    // Keeps the index within the six entries of kPortOffsets.
    if (direction < 0 || direction > 5)
        direction = HexDirection::NorthEast;
    return HexBoxPoint(board, x, y) + kPortOffsets[direction];
}

}  // namespace hexwright
