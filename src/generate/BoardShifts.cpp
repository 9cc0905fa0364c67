#include "generate/BoardShifts.h"

#include <algorithm>

namespace hexwright {

namespace {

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
    const int rows = board.StoredRows();
    const int columns = board.StoredColumns();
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

bool ShiftNorthEast(CWorldBoard& board) {
    return ShiftContents(board, 1, -1, [&](auto isFree) {
        return RowIsFree(board, 0, isFree) &&
               RowEndsAreFree(
                   board, 2, [&](int) { return board.width - 1; }, isFree);
    });
}

bool ShiftEast(CWorldBoard& board) {
    return ShiftContents(board, 2, 0, [&](auto isFree) {
        return RowEndsAreFree(
            board, 1, [&](int y) { return board.width - 1 - (y & 1); }, isFree);
    });
}

bool ShiftDown(CWorldBoard& board) {
    return ShiftContents(board, 0, 2, [&](auto isFree) {
        return ColumnEndsAreFree(
            board, [&](int x) { return board.height - 1 - (x & 1); }, isFree);
    });
}

bool ShiftSouthWest(CWorldBoard& board) {
    return ShiftContents(board, -1, 1, [&](auto isFree) {
        return RowIsFree(board, board.height - 1, isFree) &&
               RowEndsAreFree(
                   board, 2, [](int) { return 0; }, isFree);
    });
}

bool ShiftWest(CWorldBoard& board) {
    return ShiftContents(board, -2, 0, [&](auto isFree) {
        return RowEndsAreFree(
            board, 1, [](int y) { return y & 1; }, isFree);
    });
}

bool ShiftNorthWest(CWorldBoard& board) {
    return ShiftContents(board, -1, -1, [&](auto isFree) {
        return RowIsFree(board, 0, isFree) && RowEndsAreFree(
                                                  board, 2, [](int) { return 0; }, isFree);
    });
}

bool ShiftUp(CWorldBoard& board) {
    return ShiftContents(board, 0, -2, [&](auto isFree) {
        return ColumnEndsAreFree(
            board, [](int x) { return x & 1; }, isFree);
    });
}

bool RotateBoard(CWorldBoard& board, int sixths) {
    const HexPosition centre = board.CentreHex();
    CWorldBoard turned = board;
    turned.Clear();
    bool fits = true;
    board.ForEachHex([&](int x, int y) {
        const BoardCell& cell = board.cells[y][x];
        if (!fits || cell.terrain == TerrainKind::Empty)
            return;
        const HexPosition offset = TurnOffset({x - centre.x, y - centre.y}, sixths);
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
        board = turned;
    return fits;
}

bool OverlayBoard(CWorldBoard& target, const CWorldBoard& other) {
    const int rows = std::max(target.StoredRows(), other.StoredRows());
    const int columns = std::max(target.StoredColumns(), other.StoredColumns());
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
        const bool onTarget = target.IsOnBoard(x, y);
        if (source.terrain != TerrainKind::Empty &&
            !(onTarget && target.cells[y][x].terrain == TerrainKind::Empty))
            return false;
        if (source.number != 0 && !(onTarget && target.cells[y][x].number == 0))
            return false;
        return true;
    });
    if (!fits)
        return false;
    forEachPiece([&](int x, int y, const BoardCell& source) {
        if (source.terrain != TerrainKind::Empty)
            target.SetTerrain(x, y, source.terrain);
        if (source.number != 0)
            target.SetNumber(x, y, source.number);
        return true;
    });
    return true;
}

}  // namespace hexwright
