// Region analysis and row fill: what the island drop and the river carving
// read off a board.
#include "board/WorldBoard.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace hexwright {

HexPosition CWorldBoard::CentreHex() const {
    HexPosition centre{width / 2, height / 2};
    if (((centre.x ^ centre.y) & 1) != 0)
        --centre.x;
    return centre;
}

CWorldBoard::RegionSizes CWorldBoard::MeasureEmptyRegions() const {
    // One bit per hex, bit x of row y + 1; the rows above and below the board
    // stay 0, so every row has two neighbour rows. A region grows from its
    // first hex by whole rows of bits until it stops growing.
    uint32_t unclaimed[kMaxBoardHeight + 2] = {};
    for (int y = 0; y < kMaxBoardHeight; ++y)
        unclaimed[y + 1] =
            TerrainRowBits(y, [](int terrain) { return terrain == TerrainKind::Empty; });
    const int lastRow = StoredRows();
    RegionSizes sizes;
    for (int first = 1; first <= lastRow; ++first) {
        while (unclaimed[first] != 0) {
            uint32_t region[kMaxBoardHeight + 2] = {};
            region[first] = unclaimed[first] & (~unclaimed[first] + 1);
            const auto grow = [&](int y) {
                const uint32_t across = region[y - 1] | region[y + 1];
                uint32_t row = (region[y] | (across << 1) | (across >> 1)) & unclaimed[y];
                // Along the row first: its neighbours are two bits apart.
                for (uint32_t wider;
                     (wider = (row | (row << 2) | (row >> 2)) & unclaimed[y]) != row;)
                    row = wider;
                const bool grew = row != region[y];
                region[y] = row;
                return grew;
            };
            for (bool grew = true; grew;) {
                grew = false;
                for (int y = first; y <= lastRow; ++y)
                    grew = grow(y) || grew;
                for (int y = lastRow; y >= first; --y)
                    grew = grow(y) || grew;
            }
            int regionSize = 0;
            for (int y = first; y <= lastRow; ++y) {
                regionSize += std::popcount(region[y]);
                unclaimed[y] &= ~region[y];
            }
            ++sizes.count;
            if (sizes.smallest < 0 || regionSize < sizes.smallest)
                sizes.smallest = regionSize;
            sizes.largest = std::max(sizes.largest, regionSize);
        }
    }
    return sizes;
}

int CWorldBoard::EmptyRegionCount() const {
    return MeasureEmptyRegions().count;
}
int CWorldBoard::LargestEmptyRegion() const {
    return MeasureEmptyRegions().largest;
}

int CWorldBoard::RowFillCount(int y) const {
    if (y < 0 || y >= height)
        return 0;
    int count = 0;
    for (int x = y & 1; x < width; x += 2) {
        if (!IsOnBoard(x, y) || cells[y][x].terrain != TerrainKind::Empty)
            ++count;
    }
    return count;
}

}  // namespace hexwright
