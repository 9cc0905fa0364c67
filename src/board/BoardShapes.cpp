#include "board/BoardShapes.h"

namespace hexwright {

namespace {

constexpr HexPosition kNoInset = {0, 0};

// The widest rectangle: the island work board of every world without a
// nine-row frame.
constexpr int kWidestRectangle = 5;

// Extent of the hexagon sea frames in grid steps: the large frame, and the
// large frame made two rows taller and one step wider by its extensions.
constexpr int kSevenRowFrameColumns = 16;
constexpr int kSevenRowFrameRows = 7;
constexpr int kNineRowFrameColumns = 17;
constexpr int kNineRowFrameRows = 9;

struct SizeInfo {
    int width;
    int height;
    int hexes;
    // See HasNineRowFrame.
    bool nineRowFrame;
    // Where hex (0, 0) lies in the hexagon frame's grid: the two hexagons with
    // water are smaller than their frame and sit inside a ring of open sea.
    HexPosition frameInset = kNoInset;
};

constexpr SizeInfo kSizes[kSizeTypeCount] = {
    {9, 7, 32, false},  {11, 7, 39, false}, {13, 7, 46, false},        {15, 7, 53, false},
    {17, 7, 60, false}, {19, 7, 67, false}, {9, 5, 19, false, {3, 1}}, {12, 7, 30, true, {1, 1}},
    {13, 7, 36, false}, {14, 7, 37, false}, {16, 7, 38, false},        {14, 9, 51, true},
    {15, 9, 52, true},  {17, 9, 53, true},
};
constexpr SizeInfo kFullGridSize = {kMaxBoardWidth, kMaxBoardHeight, 86, false};

}  // namespace

bool IsKnownSizeType(int sizeType) {
    return sizeType >= BoardSizeType::FullGrid && sizeType < kSizeTypeCount;
}

BoardExtent SizeTypeExtent(int sizeType) {
    const SizeInfo& info = IsKnownSizeType(sizeType) && sizeType != BoardSizeType::FullGrid
                               ? kSizes[sizeType]
                               : kFullGridSize;
    return {info.width, info.height};
}

bool HasNineRowFrame(int sizeType) {
    return sizeType >= 0 && sizeType < kSizeTypeCount && kSizes[sizeType].nineRowFrame;
}

int IslandWorkSizeType(int sizeType) {
    return HasNineRowFrame(sizeType) ? BoardSizeType::FullGrid : kWidestRectangle;
}

FrameMargin SeaFrameMargin(int sizeType) {
    if (!IsHexagonSize(sizeType))
        return {0, 0, 0, 0};
    // Every hexagon is drawn on the canvas of its frame, which is at least as
    // large as the board.
    const SizeInfo& info = kSizes[sizeType];
    const int columns = info.nineRowFrame ? kNineRowFrameColumns : kSevenRowFrameColumns;
    const int rows = info.nineRowFrame ? kNineRowFrameRows : kSevenRowFrameRows;
    const HexPosition inset = info.frameInset;
    return {inset.x, inset.y, columns - info.width - inset.x, rows - info.height - inset.y};
}

int HexCountForSize(int sizeType) {
    if (sizeType >= 0 && sizeType < kSizeTypeCount)
        return kSizes[sizeType].hexes;
    return kFullGridSize.hexes;
}

}  // namespace hexwright
