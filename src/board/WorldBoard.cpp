#include "board/WorldBoard.h"

namespace hexwright {

namespace {

constexpr HexPosition kNoFrameHole = {-99, -99};

struct SizeInfo {
    int width;
    int height;
    int hexes;
    // See HasNineRowFrame.
    bool nineRowFrame;
    // A frame position the sea frame covers with a sea piece of its own, so no
    // port may stand there.
    HexPosition frameHole;
};

constexpr SizeInfo kSizes[kSizeTypeCount] = {
    {9, 7, 32, false, kNoFrameHole},  {11, 7, 39, false, kNoFrameHole},
    {13, 7, 46, false, kNoFrameHole}, {15, 7, 53, false, kNoFrameHole},
    {17, 7, 60, false, kNoFrameHole}, {19, 7, 67, false, kNoFrameHole},
    {9, 5, 19, false, kNoFrameHole},  {12, 7, 30, true, kNoFrameHole},
    {13, 7, 36, false, {13, 3}},      {14, 7, 37, false, kNoFrameHole},
    {16, 7, 38, false, kNoFrameHole}, {14, 9, 51, true, {14, 4}},
    {15, 9, 52, true, kNoFrameHole},  {17, 9, 53, true, kNoFrameHole},
};
constexpr SizeInfo kFullGridSize = {kMaxBoardWidth, kMaxBoardHeight, 86, false, kNoFrameHole};

bool IsKnownSizeType(int type) {
    return type >= FullGrid && type < kSizeTypeCount;
}

}  // namespace

bool HasNineRowFrame(int sizeType) {
    return sizeType >= 0 && sizeType < kSizeTypeCount && kSizes[sizeType].nineRowFrame;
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

bool CWorldBoard::IsInFrame(int x, int y) const {
    if (x < -2 || y < -1 || x >= width + 2 || y >= height + 1 || ((x ^ y) & 1) != 0) {
        return false;
    }
    if (x + 2 >= kBoardColumns || y + 1 >= kBoardRows)
        return false;
    const bool offered = sizeType >= 0 && sizeType < kSizeTypeCount;
    return !offered || !(kSizes[sizeType].frameHole == HexPosition{x, y});
}

int CWorldBoard::Terrain(int x, int y) const {
    return IsOnBoard(x, y) ? cells[y][x].terrain : 0;
}

int CWorldBoard::Number(int x, int y) const {
    return IsOnBoard(x, y) ? cells[y][x].number : 0;
}

int CWorldBoard::PortKindAt(int x, int y) const {
    return IsInFrame(x, y) ? cells[y + 1][x + 2].portKind : 0;
}

int CWorldBoard::PortDirectionAt(int x, int y) const {
    return IsInFrame(x, y) ? cells[y + 1][x + 2].portDirection : 0;
}

void CWorldBoard::SetTerrain(int x, int y, int terrain) {
    if (IsOnBoard(x, y) && terrain >= Empty && terrain <= Desert)
        cells[y][x].terrain = terrain;
}

void CWorldBoard::SetNumber(int x, int y, int number) {
    if (IsOnBoard(x, y) && IsValidChip(number))
        cells[y][x].number = number;
}

void CWorldBoard::SetPortKind(int x, int y, int kind) {
    if (IsInFrame(x, y) && kind >= NoPort && kind <= Wheat)
        cells[y + 1][x + 2].portKind = kind;
}

void CWorldBoard::SetPortDirection(int x, int y, int direction) {
    if (IsInFrame(x, y) && direction >= 0 && direction <= 5) {
        cells[y + 1][x + 2].portDirection = direction;
    }
}

bool CWorldBoard::HasNeighbourNumber(int x, int y, int value) const {
    bool found = false;
    ForEachNeighbourOnBoard(
        x, y, [&](int nx, int ny) { found = found || cells[ny][nx].number == value; });
    return found;
}

}  // namespace hexwright
