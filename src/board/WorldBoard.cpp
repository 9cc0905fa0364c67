#include "board/WorldBoard.h"

namespace hexwright {

namespace {

struct SizeInfo {
    int width;
    int height;
    int hexes;
};

constexpr SizeInfo kSizes[kSizeTypeCount] = {
    {9, 7, 32},  {11, 7, 39}, {13, 7, 46}, {15, 7, 53}, {17, 7, 60}, {19, 7, 67}, {9, 5, 19},
    {12, 7, 30}, {13, 7, 36}, {14, 7, 37}, {16, 7, 38}, {14, 9, 51}, {15, 9, 52}, {17, 9, 53},
};
constexpr SizeInfo kFullGridSize = {kMaxBoardWidth, kMaxBoardHeight, 86};

bool IsKnownSizeType(int type) {
    return type >= FullGrid && type < kSizeTypeCount;
}

}  // namespace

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

}  // namespace hexwright
