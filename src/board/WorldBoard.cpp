#include "board/WorldBoard.h"

#include <algorithm>
#include <bit>

namespace hexwright {

namespace {

constexpr HexPosition kNoFrameHole = {-99, -99};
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
    // A frame position the sea frame covers with a sea piece of its own, so no
    // port may stand there.
    HexPosition frameHole;
    // Where hex (0, 0) lies in the hexagon frame's grid: the two hexagons with
    // water are smaller than their frame and sit inside a ring of open sea.
    HexPosition frameInset = kNoInset;
};

constexpr SizeInfo kSizes[kSizeTypeCount] = {
    {9, 7, 32, false, kNoFrameHole},
    {11, 7, 39, false, kNoFrameHole},
    {13, 7, 46, false, kNoFrameHole},
    {15, 7, 53, false, kNoFrameHole},
    {17, 7, 60, false, kNoFrameHole},
    {19, 7, 67, false, kNoFrameHole},
    {9, 5, 19, false, kNoFrameHole, {3, 1}},
    {12, 7, 30, true, kNoFrameHole, {1, 1}},
    {13, 7, 36, false, {13, 3}},
    {14, 7, 37, false, kNoFrameHole},
    {16, 7, 38, false, kNoFrameHole},
    {14, 9, 51, true, {14, 4}},
    {15, 9, 52, true, kNoFrameHole},
    {17, 9, 53, true, kNoFrameHole},
};
constexpr SizeInfo kFullGridSize = {kMaxBoardWidth, kMaxBoardHeight, 86, false, kNoFrameHole};

bool IsKnownSizeType(int type) {
    return type >= FullGrid && type < kSizeTypeCount;
}

}  // namespace

bool HasNineRowFrame(int sizeType) {
    return sizeType >= 0 && sizeType < kSizeTypeCount && kSizes[sizeType].nineRowFrame;
}

int IslandWorkSizeType(int sizeType) {
    return HasNineRowFrame(sizeType) ? FullGrid : kWidestRectangle;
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

void CWorldBoard::Clear() {
    for (auto& row : cells) {
        for (auto& cell : row)
            cell = BoardCell{};
    }
}

bool CWorldBoard::SetSizeType(int type) {
    if (!IsKnownSizeType(type))
        return false;
    const SizeInfo& info = type == FullGrid ? kFullGridSize : kSizes[type];
    sizeType = type;
    width = info.width;
    height = info.height;
    return true;
}

uint32_t CWorldBoard::FrameRowBits(int y) const {
    if (y < -1 || y > height || y + 1 >= kBoardRows)
        return 0;
    // Positions -2 to width + 1 whose parity matches the row's.
    const int end = std::min(width + 4, kBoardColumns);
    if (end <= 0)
        return 0;
    uint32_t bits = ((uint32_t{1} << end) - 1) & ((y & 1) != 0 ? 0xAAAAAAAAu : 0x55555555u);
    if (sizeType >= 0 && sizeType < kSizeTypeCount && kSizes[sizeType].frameHole.y == y) {
        const int hole = kSizes[sizeType].frameHole.x + 2;
        if (hole >= 0 && hole < end)
            bits &= ~(uint32_t{1} << hole);
    }
    return bits;
}

bool CWorldBoard::HasNeighbourNumber(int x, int y, int value) const {
    return AnyNeighbourOnBoard(x, y, [&](int nx, int ny) { return cells[ny][nx].number == value; });
}

}  // namespace hexwright
