/*
 * Searches for the spot on a target board where an island fills the lowest rows fullest, trying
 * each listed turn, then each height from the bottom up, then each position from west to east. A
 * later spot has to be strictly better to replace an earlier one. DropIslandByMasks moves a
 * CPiece, made of row masks and a translation, over masks of the target's empty hexes.
 * DropIslandByBoardShifts makes the same search by shifting and overlaying whole boards.
 * IsMaskDroppable tells which islands suit the masks, and DropIslandByMasks does not ask it
 * itself. Both write to the target only after the search.
 */
#include "generate/IslandDrop.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "generate/BoardShifts.h"

namespace hexwright {

namespace {

using RowMask = uint32_t;  // bit x of row y: position (x, y); rows are at most 23 wide

struct Tile {
    int x;
    int y;
    int terrain;
};

// An island in one orientation, at a translation on its rectangle. Shifts
// only move the translation, checked against the tiles' bounding box.
class CPiece {
public:
    CPiece(int width, int height) : width_(width), height_(height) {}

    void Add(Tile tile) {
        tiles_[count_++] = tile;
        rows_[tile.y] |= RowMask{1} << tile.x;
        minX_ = std::min(minX_, tile.x);
        maxX_ = std::max(maxX_, tile.x);
        minY_ = std::min(minY_, tile.y);
        maxY_ = std::max(maxY_, tile.y);
    }

    // Moves the piece only if its bounding box stays on the rectangle, and otherwise changes
    // nothing. With width_ 7, maxX_ 3 and dx_ 2, a step of 2 would reach column 7 and fails, while
    // a step of 1 reaches column 6 and passes.
    bool Shift(int dx, int dy) {
        const bool stays = minX_ + dx + dx_ >= 0 && maxX_ + dx + dx_ < width_ &&
                           minY_ + dy + dy_ >= 0 && maxY_ + dy + dy_ < height_;
        if (stays) {
            dx_ += dx;
            dy_ += dy;
        }
        return stays;
    }

    void PushToBottomLeft() {
        // Every step goes down or west, never back, so the loop must end at the edges. After each
        // success it tries straight down first again.
        while (Shift(0, 2) || Shift(-1, 1) || Shift(-2, 0)) {
        }
    }

    bool RaiseByRows(int rows) {
        // Five rows are two steps of 2 and one diagonal step, which goes east when the west edge
        // blocks it. On failure the piece stays part way up.
        while (rows > 0) {
            if (rows >= 2) {
                if (!Shift(0, -2))
                    return false;
                rows -= 2;
            } else {
                if (!Shift(-1, -1) && !Shift(1, -1))
                    return false;
                rows -= 1;
            }
        }
        return true;
    }

    // Whether every tile lands on a free hex of the target, at the current
    // translation.
    bool FitsOn(const RowMask* free, int targetRows) const {
        for (int y = minY_; y <= maxY_; ++y) {
            if (rows_[y] == 0)
                continue;
            const int targetY = y + dy_;
            if (targetY >= targetRows)
                return false;
            // Shift keeps the box at column 0 or beyond, so no tile bit falls off the right end:
            // tiles at x 2 and 4 are 10100 in binary, and dx_ -2 makes them 101.
            const RowMask moved = dx_ >= 0 ? rows_[y] << dx_ : rows_[y] >> -dx_;
            if ((moved & ~free[targetY]) != 0)
                return false;
        }
        return true;
    }

    // Tiles per target row at the current translation, added to fill.
    void AddRowCounts(int* fill, int targetRows) const {
        for (int y = minY_; y <= maxY_; ++y) {
            // FitsOn has passed by now, so a row beyond the target holds no tiles.
            if (y + dy_ < targetRows)
                fill[y + dy_] += std::popcount(rows_[y]);
        }
    }

    void WriteOnto(CWorldBoard& target) const {
        for (int i = 0; i < count_; ++i) {
            const Tile& tile = tiles_[i];
            ExpectWritten(target.SetTerrain(tile.x + dx_, tile.y + dy_, tile.terrain));
        }
    }

private:
    int width_;
    int height_;
    Tile tiles_[kMaxBoardHeight * kMaxBoardWidth] = {};
    int count_ = 0;
    RowMask rows_[kMaxBoardHeight] = {};
    // The bounds start inside out, so the first Add sets both ends of each.
    int minX_ = kMaxBoardWidth;
    int maxX_ = -1;
    int minY_ = kMaxBoardHeight;
    int maxY_ = -1;
    // The translation is kept apart from tiles_ and rows_, which hold untranslated positions.
    int dx_ = 0;
    int dy_ = 0;
};

// The island's tiles turned about its centre hex; false when one would leave
// the board, as a failing turn.
bool TurnedPiece(const CWorldBoard& island, int sixths, CPiece& piece) {
    const HexPosition centre = island.CentreHex();
    bool fits = true;
    island.ForEachHex([&](int x, int y) {
        const int terrain = island.cells[y][x].terrain;
        // After the first tile that leaves the board the rest are skipped, so a piece is
        // incomplete when this returns false and must be dropped.
        if (!fits || terrain == TerrainKind::Empty)
            return;
        const HexPosition offset = TurnOffset({x - centre.x, y - centre.y}, sixths);
        const int tx = centre.x + offset.x;
        const int ty = centre.y + offset.y;
        fits = tx >= 0 && tx < island.width && ty >= 0 && ty < island.height;
        if (fits)
            piece.Add({tx, ty, terrain});
    });
    return fits;
}

bool HoldsTerrain(const CWorldBoard& board) {
    bool found = false;
    board.ForEachHex(
        [&](int x, int y) { found = found || board.cells[y][x].terrain != TerrainKind::Empty; });
    return found;
}

void PushToBottomLeft(CWorldBoard& island) {
    while (ShiftDown(island) || ShiftSouthWest(island) || ShiftWest(island)) {
    }
}

// One ShiftUp counts as two rows, as in CPiece::RaiseByRows. The two must try their steps in the
// same order to visit the same positions.
bool RaiseByRows(CWorldBoard& island, int rows) {
    while (rows > 0) {
        if (rows >= 2) {
            if (!ShiftUp(island))
                return false;
            rows -= 2;
        } else {
            if (!ShiftNorthWest(island) && !ShiftNorthEast(island))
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

// Compares row by row from the bottom up; the first differing row decides.
bool PacksLowerRowsFuller(const CWorldBoard& candidate, const BestPlacement& best) {
    for (int y = candidate.StoredRows() - 1; y >= 0; --y) {
        const int fill = candidate.RowFillCount(y);
        if (fill != best.rowFill[y])
            return fill > best.rowFill[y];
    }
    // Equal fills are not fuller, so the earlier placement stays.
    return false;
}

void SweepEast(CWorldBoard& island, const CWorldBoard& target, BestPlacement& best) {
    do {
        // Each position needs a fresh copy, because the overlay writes into it.
        CWorldBoard candidate = target;
        if (OverlayBoard(candidate, island) && PacksLowerRowsFuller(candidate, best)) {
            best.found = true;
            best.island = island;
            for (int y = 0; y < candidate.StoredRows(); ++y)
                best.rowFill[y] = candidate.RowFillCount(y);
        }
    } while (ShiftEast(island));
}

}  // namespace

bool IsMaskDroppable(const CWorldBoard& island) {
    const bool rectangle =
        island.sizeType == BoardSizeType::FullGrid || IsRectangleSize(island.sizeType);
    if (!rectangle || island.width % 2 == 0 || island.height % 2 == 0)
        return false;
    bool terrainOnly = true;
    island.ForEachHex([&](int x, int y) {
        // A Tile carries terrain only, so a cell's number would be lost on the way to the target.
        const BoardCell& cell = island.cells[y][x];
        terrainOnly = terrainOnly && cell.number == 0 && cell.terrain >= TerrainKind::Empty &&
                      cell.terrain <= TerrainKind::Desert;
    });
    return terrainOnly;
}

bool DropIslandByMasks(const CWorldBoard& island, CWorldBoard& target) {
    const int targetRows = target.StoredRows();
    RowMask free[kMaxBoardHeight] = {};
    int targetFill[kMaxBoardHeight] = {};
    for (int y = 0; y < targetRows; ++y) {
        targetFill[y] = target.RowFillCount(y);
        free[y] =
            target.TerrainRowBits(y, [](int terrain) { return terrain == TerrainKind::Empty; });
    }

    bool found = false;
    // All zeros lose to the first fit that has a tile, since its row count is at least 1.
    int bestFill[kMaxBoardHeight] = {};
    CPiece best(island.width, island.height);
    for (const int turn : kIslandDropTurns) {
        CPiece piece(island.width, island.height);
        if (!TurnedPiece(island, turn, piece))
            continue;
        for (int rows = 0;; ++rows) {
            piece.PushToBottomLeft();
            // A failed raise means the top is reached, which ends this turn's search.
            if (!piece.RaiseByRows(rows))
                break;
            // Every position of one sweep adds its tiles to the same rows, so
            // only the first that fits can beat the best: ties keep the earlier.
            bool fitted = false;
            do {
                // In a do loop, continue still runs the Shift below, so the piece goes on to the
                // east edge even after a fit, and the next push starts from there.
                if (fitted || !piece.FitsOn(free, targetRows))
                    continue;
                fitted = true;
                int fill[kMaxBoardHeight];
                std::copy(targetFill, targetFill + kMaxBoardHeight, fill);
                piece.AddRowCounts(fill, targetRows);
                // Reversed iterators compare the bottom row first. With three rows, a fill of 0,
                // 2, 4 from the top beats 5, 1, 4: the bottom rows tie and 2 is more than 1.
                if (std::lexicographical_compare(std::make_reverse_iterator(bestFill + targetRows),
                                                 std::make_reverse_iterator(bestFill),
                                                 std::make_reverse_iterator(fill + targetRows),
                                                 std::make_reverse_iterator(fill))) {
                    found = true;
                    // The copy includes the translation, so WriteOnto later writes at this very
                    // spot.
                    best = piece;
                    std::copy(fill, fill + kMaxBoardHeight, bestFill);
                }
            } while (piece.Shift(2, 0));
        }
    }
    if (found)
        best.WriteOnto(target);
    return found;
}

bool DropIslandByBoardShifts(const CWorldBoard& island, CWorldBoard& target) {
    // Shifts only stop at tiles: a board without any would be pushed for ever.
    if (!HoldsTerrain(island))
        return false;
    BestPlacement best;
    for (const int turn : kIslandDropTurns) {
        CWorldBoard piece = island;
        // A turn that fails is skipped, as with TurnedPiece.
        if (turn != 0 && !RotateBoard(piece, turn))
            continue;
        for (int rows = 0;; ++rows) {
            PushToBottomLeft(piece);
            if (!RaiseByRows(piece, rows))
                break;
            SweepEast(piece, target, best);
        }
    }
    // The stored island is already turned and shifted, so it is overlaid as it stands.
    return best.found && OverlayBoard(target, best.island);
}

}  // namespace hexwright
