#include "render/BoardGeometry.h"

namespace hexwright {

namespace {

// Canvas beyond the frame's grid steps: the rim on either side and the part of
// the last hex box that reaches past its step.
constexpr QSize kCanvasBeyondBoard{128, 105};

// Offsets of the port picture within the hex box, per direction, so that the
// picture's base lies on the side facing the land.
constexpr QPoint kPortOffsets[6] = {{25, 4}, {25, 17}, {25, 30}, {3, 30}, {3, 17}, {3, 4}};

}  // namespace

QSize GetCanvasSize(const CWorldBoard& board) {
    const FrameMargin margin = SeaFrameMargin(board.sizeType);
    const int columns = margin.left + board.width + margin.right;
    const int rows = margin.top + board.height + margin.bottom;
    return QSize(columns * kHexStepX, rows * kHexStepY) + kCanvasBeyondBoard;
}

QPoint BoardOrigin(const CWorldBoard& board) {
    const FrameMargin margin = SeaFrameMargin(board.sizeType);
    return kFrameGridOrigin + QPoint(margin.left * kHexStepX, margin.top * kHexStepY);
}

QPoint HexBoxPoint(const CWorldBoard& board, int x, int y) {
    return BoardOrigin(board) + QPoint(kHexStepX * x, kHexStepY * y);
}

QPoint ChipPoint(const CWorldBoard& board, int x, int y) {
    return HexBoxPoint(board, x, y) + QPoint(25, 31);
}

QPoint PortPoint(const CWorldBoard& board, int x, int y, int direction) {
    if (direction < 0 || direction > 5)
        direction = NorthEast;
    return HexBoxPoint(board, x, y) + kPortOffsets[direction];
}

}  // namespace hexwright
