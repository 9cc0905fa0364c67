#include "render/BoardGeometry.h"

namespace hexwright {

namespace {

// Extra columns and rows of canvas that the hexagon sea frames need beyond
// the board's own extent.
QSize CanvasExtension(int sizeType) {
    switch (sizeType) {
        case 6:
            return {7, 2};
        case 7:
            return {5, 2};
        case 8:
        case 11:
            return {3, 0};
        case 9:
        case 12:
            return {2, 0};
        default:
            return {0, 0};
    }
}

// Offsets of the port picture within the hex box, per direction, so that the
// picture's base lies on the side facing the land.
constexpr QPoint kPortOffsets[6] = {{25, 4}, {25, 17}, {25, 30}, {3, 30}, {3, 17}, {3, 4}};

}  // namespace

QSize GetCanvasSize(const CWorldBoard& board) {
    const QSize extension = CanvasExtension(board.sizeType);
    return {(board.width + extension.width()) * kHexStepX + 128,
            (board.height + extension.height()) * kHexStepY + 105};
}

QPoint BoardOrigin(const CWorldBoard& board) {
    switch (board.sizeType) {
        case 6:
            return {156, 106};
        case 7:
            return {82, 106};
        default:
            return {45, 42};
    }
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
