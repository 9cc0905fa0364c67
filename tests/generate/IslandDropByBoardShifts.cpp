/*
 * Finds by plain search where an island goes on a target board. For each turn in kIslandDropTurns
 * it pushes the piece to the bottom left, raises it by 0, 1, 2 and more rows, and steps it east
 * from there. Each position is tried on a copy of the target, and the one that fills the lower
 * rows fullest is overlaid at the end.
 */
#include "IslandDropByBoardShifts.h"

#include "generate/IslandDrop.h"

namespace hexwright::test {

namespace {

bool HoldsTerrain(const CWorldBoard& board) {
    bool found = false;
    board.ForEachHex(
        [&](int x, int y) { found = found || board.cells[y][x].terrain != TerrainKind::Empty; });
    return found;
}

// Down is tried again after each shift that succeeds, so the piece moves west only where it can go
// neither down nor south-west.
void PushToBottomLeft(CWorldBoard& island) {
    while (island.ShiftDown() || island.ShiftSouthWest() || island.ShiftWest()) {
    }
}

bool RaiseByRows(CWorldBoard& island, int rows) {
    while (rows > 0) {
        if (rows >= 2) {
            if (!island.ShiftUp())
                return false;
            // ShiftUp counts as two rows, so 3 rows are one ShiftUp and one diagonal shift.
            rows -= 2;
        } else {
            if (!island.ShiftNorthWest() && !island.ShiftNorthEast())
                return false;
            rows -= 1;
        }
    }
    return true;
}

struct BestPlacement {
    bool found = false;
    int rowFill[kMaxBoardHeight] = {};
    CWorldBoard island;
};

int RowsOf(const CWorldBoard& board) {
    return board.height < kMaxBoardHeight ? board.height : kMaxBoardHeight;
}

// Compares row by row from the bottom up; the first differing row decides.
bool PacksLowerRowsFuller(const CWorldBoard& candidate, const BestPlacement& best) {
    for (int y = RowsOf(candidate) - 1; y >= 0; --y) {
        const int fill = candidate.RowFillCount(y);
        if (fill != best.rowFill[y])
            return fill > best.rowFill[y];
    }
    // Equal rows throughout do not count as better, so the first placement found wins a tie.
    return false;
}

void SweepEast(CWorldBoard& island, const CWorldBoard& target, BestPlacement& best) {
    do {
        CWorldBoard candidate = target;
        if (candidate.Overlay(island) && PacksLowerRowsFuller(candidate, best)) {
            best.found = true;
            best.island = island;
            for (int y = 0; y < RowsOf(candidate); ++y)
                best.rowFill[y] = candidate.RowFillCount(y);
        }
    } while (island.ShiftEast());
}

}  // namespace

bool DropIslandByBoardShifts(const CWorldBoard& island, CWorldBoard& target) {
    // Shifts only stop at tiles: a board without any would be pushed for ever.
    if (!HoldsTerrain(island))
        return false;
    BestPlacement best;
    for (const int turn : kIslandDropTurns) {
        CWorldBoard piece = island;
        if (turn != 0 && !piece.Rotate(turn))
            continue;
        for (int rows = 0;; ++rows) {
            // The last sweep left the piece in the east, so each height starts again from the
            // bottom left.
            PushToBottomLeft(piece);
            if (!RaiseByRows(piece, rows))
                break;
            SweepEast(piece, target, best);
        }
    }
    return best.found && target.Overlay(best.island);
}

}  // namespace hexwright::test
