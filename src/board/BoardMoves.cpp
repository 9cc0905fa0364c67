// Region analysis, shifts, turns and overlays: the board operations the island
// placement and river carving rely on.
#include "board/WorldBoard.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace hexwright {

namespace {

using Hex = HexPosition;

// The header's extents, never beyond the cell array.
int RowsInStorage(const CWorldBoard& board) {
    return std::clamp(board.height, 0, kMaxBoardHeight);
}
int ColumnsInStorage(const CWorldBoard& board) {
    return std::clamp(board.width, 0, kMaxBoardWidth);
}

// A shift first asks its edge positions: each must be a hex of the board and
// Empty (off-board reads are never Empty), so a tile never slides off the
// board, even where an edge position is no hex, as on boards of even width.
// Then every hex's land-layer content moves by (dx, dy), in place: each hex's
// destination is visited before the hex itself, so nothing is overwritten
// before it has moved on, and a position nothing moves into is left empty.
template <typename EdgesAreFree>
bool ShiftContents(CWorldBoard& board, int dx, int dy, EdgesAreFree edgesAreFree) {
    if (!edgesAreFree([&](int x, int y) { return board.Terrain(x, y) == TerrainKind::Empty; }))
        return false;
    const int rows = RowsInStorage(board);
    const int columns = ColumnsInStorage(board);
    const auto moveHex = [&](int x, int y) {
        BoardCell& cell = board.cells[y][x];
        if ((cell.terrain == TerrainKind::Empty && cell.number == 0) || !board.IsOnBoard(x, y))
            return;
        const int terrain = cell.terrain;
        const int number = cell.number;
        cell.terrain = TerrainKind::Empty;
        cell.number = 0;
        board.SetTerrain(x + dx, y + dy, terrain);
        board.SetNumber(x + dx, y + dy, number);
    };
    if (dy > 0 || (dy == 0 && dx > 0)) {
        for (int y = rows - 1; y >= 0; --y) {
            for (int x = columns - 1 - ((columns - 1 + y) & 1); x >= 0; x -= 2)
                moveHex(x, y);
        }
    } else {
        for (int y = 0; y < rows; ++y) {
            for (int x = y & 1; x < columns; x += 2)
                moveHex(x, y);
        }
    }
    return true;
}

// Edge sets: every position of row y; one position per row (every rowStep-th
// row from the top); one position per column x.
template <typename IsFree>
bool RowIsFree(const CWorldBoard& board, int y, IsFree& isFree) {
    for (int x = y & 1; x < board.width; x += 2) {
        if (!isFree(x, y))
            return false;
    }
    return true;
}

template <typename XOfRow, typename IsFree>
bool RowEndsAreFree(const CWorldBoard& board, int rowStep, XOfRow xOfRow, IsFree& isFree) {
    for (int y = 0; y < board.height; y += rowStep) {
        if (!isFree(xOfRow(y), y))
            return false;
    }
    return true;
}

template <typename YOfColumn, typename IsFree>
bool ColumnEndsAreFree(const CWorldBoard& board, YOfColumn yOfColumn, IsFree& isFree) {
    for (int x = 0; x < board.width; ++x) {
        if (!isFree(x, yOfColumn(x)))
            return false;
    }
    return true;
}

}  // namespace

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
    const int lastRow = RowsInStorage(*this);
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

bool CWorldBoard::ShiftNorthEast() {
    return ShiftContents(*this, 1, -1, [&](auto isFree) {
        return RowIsFree(*this, 0, isFree) && RowEndsAreFree(
                                                  *this, 2, [&](int) { return width - 1; }, isFree);
    });
}

bool CWorldBoard::ShiftEast() {
    return ShiftContents(*this, 2, 0, [&](auto isFree) {
        return RowEndsAreFree(
            *this, 1, [&](int y) { return width - 1 - (y & 1); }, isFree);
    });
}

bool CWorldBoard::ShiftDown() {
    return ShiftContents(*this, 0, 2, [&](auto isFree) {
        return ColumnEndsAreFree(
            *this, [&](int x) { return height - 1 - (x & 1); }, isFree);
    });
}

bool CWorldBoard::ShiftSouthWest() {
    return ShiftContents(*this, -1, 1, [&](auto isFree) {
        return RowIsFree(*this, height - 1, isFree) && RowEndsAreFree(
                                                           *this, 2, [](int) { return 0; }, isFree);
    });
}

bool CWorldBoard::ShiftWest() {
    return ShiftContents(*this, -2, 0, [&](auto isFree) {
        return RowEndsAreFree(
            *this, 1, [](int y) { return y & 1; }, isFree);
    });
}

bool CWorldBoard::ShiftNorthWest() {
    return ShiftContents(*this, -1, -1, [&](auto isFree) {
        return RowIsFree(*this, 0, isFree) && RowEndsAreFree(
                                                  *this, 2, [](int) { return 0; }, isFree);
    });
}

bool CWorldBoard::ShiftUp() {
    return ShiftContents(*this, 0, -2, [&](auto isFree) {
        return ColumnEndsAreFree(
            *this, [](int x) { return x & 1; }, isFree);
    });
}

bool CWorldBoard::Rotate(int sixths) {
    const Hex centre = CentreHex();
    CWorldBoard turned = *this;
    turned.Clear();
    bool fits = true;
    ForEachHex([&](int x, int y) {
        const BoardCell& cell = cells[y][x];
        if (!fits || cell.terrain == TerrainKind::Empty)
            return;
        const Hex offset = TurnOffset({x - centre.x, y - centre.y}, sixths);
        const int tx = centre.x + offset.x;
        const int ty = centre.y + offset.y;
        if (!turned.IsOnBoard(tx, ty)) {
            fits = false;
            return;
        }
        turned.SetTerrain(tx, ty, cell.terrain);
        turned.SetNumber(tx, ty, cell.number);
    });
    if (fits)
        *this = turned;
    return fits;
}

bool CWorldBoard::Overlay(const CWorldBoard& other) {
    const int rows = std::max(RowsInStorage(*this), RowsInStorage(other));
    const int columns = std::max(ColumnsInStorage(*this), ColumnsInStorage(other));
    // Visits the positions of the other board that carry a tile or a chip.
    const auto forEachPiece = [&](auto&& visit) {
        for (int y = 0; y < rows; ++y) {
            for (int x = y & 1; x < columns; x += 2) {
                const BoardCell& source = other.cells[y][x];
                if (source.terrain == TerrainKind::Empty && source.number == 0)
                    continue;
                if (other.IsOnBoard(x, y) && !visit(x, y, source))
                    return false;
            }
        }
        return true;
    };
    // All or nothing: every position is checked before anything is written.
    const bool fits = forEachPiece([&](int x, int y, const BoardCell& source) {
        const bool onTarget = IsOnBoard(x, y);
        if (source.terrain != TerrainKind::Empty &&
            !(onTarget && cells[y][x].terrain == TerrainKind::Empty))
            return false;
        if (source.number != 0 && !(onTarget && cells[y][x].number == 0))
            return false;
        return true;
    });
    if (!fits)
        return false;
    forEachPiece([&](int x, int y, const BoardCell& source) {
        if (source.terrain != TerrainKind::Empty)
            SetTerrain(x, y, source.terrain);
        if (source.number != 0)
            SetNumber(x, y, source.number);
        return true;
    });
    return true;
}

}  // namespace hexwright
