/*
 * Checks moves of whole boards: shifts, turns about the centre hex, and laying one board over
 * another. Each test sets a few tiles on a sized board, makes the move and compares single hexes
 * or the whole board. A move is all or nothing, so the refusal tests copy the board first and
 * expect it equal afterwards. Neighbours in a row are 2 apart in x, and a diagonal step to the
 * next row changes x by 1.
 */
#include "generate/BoardShifts.h"

#include <gtest/gtest.h>

#include "board/BoardCell.h"
#include "board/BoardShapes.h"
#include "board/HexGrid.h"

#include "../balance/BalanceBoards.h"

namespace hexwright {
namespace {

using test::SizedBoard;

// Sea counts as a tile; only Empty does not. An unchanged total after a move shows that no tile
// was lost or left behind.
int TilesOn(const CWorldBoard& board) {
    int tiles = 0;
    board.ForEachHex(
        [&](int x, int y) { tiles += board.Terrain(x, y) != TerrainKind::Empty ? 1 : 0; });
    return tiles;
}

// dx and dy are the offset by which each tile must move. Down and Up go two rows, which lets x
// stay the same.
struct ShiftCase {
    const char* name;
    bool (*shift)(CWorldBoard&);
    int dx;
    int dy;
    // A move of two columns or rows has two edge lines to check: East is blocked at x = 18 in even
    // rows and at x = 17 in odd ones.
    HexPosition blockers[2];  // one edge position of each kind the shift checks
};

// On the full 19 x 9 grid, whose centre (8, 4) is far from every edge.
const ShiftCase kShifts[] = {
    {"NorthEast", &ShiftNorthEast, 1, -1, {{6, 0}, {18, 4}}},
    {"East", &ShiftEast, 2, 0, {{18, 2}, {17, 5}}},
    {"Down", &ShiftDown, 0, 2, {{8, 8}, {11, 7}}},
    {"SouthWest", &ShiftSouthWest, -1, 1, {{10, 8}, {0, 6}}},
    {"West", &ShiftWest, -2, 0, {{0, 4}, {1, 7}}},
    {"NorthWest", &ShiftNorthWest, -1, -1, {{12, 0}, {0, 2}}},
    {"Up", &ShiftUp, 0, -2, {{8, 0}, {13, 1}}},
};

TEST(BoardShiftsTest, ShiftsMoveTerrainAndChipAndEmptyWhatTheyLeave) {
    for (const ShiftCase& c : kShifts) {
        CWorldBoard board = SizedBoard(BoardSizeType::FullGrid);
        board.SetTerrain(8, 4, TerrainKind::Fields);
        board.SetNumber(8, 4, 9);
        // A neighbour of the first tile, so that a move made in the wrong order could overwrite
        // one with the other.
        board.SetTerrain(9, 5, TerrainKind::Pasture);
        board.SetPortKind(-1, 3, PortKind::Wheat);
        ASSERT_TRUE(c.shift(board)) << c.name;
        EXPECT_EQ(board.Terrain(8 + c.dx, 4 + c.dy), TerrainKind::Fields) << c.name;
        EXPECT_EQ(board.Number(8 + c.dx, 4 + c.dy), 9) << c.name;
        EXPECT_EQ(board.Terrain(9 + c.dx, 5 + c.dy), TerrainKind::Pasture) << c.name;
        EXPECT_EQ(TilesOn(board), 2) << c.name;
        EXPECT_EQ(board.PortKindAt(-1, 3), PortKind::Wheat) << c.name << ": the port layer stays";
        // False for NorthWest, which brings the tile from (9, 5) onto (8, 4). After the other
        // shifts the hex left behind must have lost its chip too.
        if (board.Terrain(8, 4) == TerrainKind::Empty) {
            EXPECT_EQ(board.Number(8, 4), 0) << c.name;
        }
    }
}

TEST(BoardShiftsTest, ATileOnAnEdgeBlocksTheShiftAndChangesNothing) {
    for (const ShiftCase& c : kShifts) {
        for (const HexPosition blocker : c.blockers) {
            CWorldBoard board = SizedBoard(BoardSizeType::FullGrid);
            board.SetTerrain(8, 4, TerrainKind::Fields);
            // Sea blocks as land does. The tile at (8, 4) is free to move, so a shift that moved
            // it before meeting the blocker would show in the comparison.
            board.SetTerrain(blocker.x, blocker.y, TerrainKind::Sea);
            const CWorldBoard before = board;
            EXPECT_FALSE(c.shift(board)) << c.name << " at " << blocker.x << ", " << blocker.y;
            EXPECT_EQ(board, before) << c.name;
        }
    }
}

TEST(BoardShiftsTest, EdgePositionsThatAreNoHexBlockTheShift) {
    // Width 14: the last position of an even row would be x = 13, which is no
    // hex, so a shift east must fail rather than push (12, 2) off the board.
    CWorldBoard board = SizedBoard(9);
    board.SetTerrain(12, 2, TerrainKind::Mountains);
    const CWorldBoard before = board;
    EXPECT_FALSE(ShiftEast(board));
    EXPECT_EQ(board, before);
}

TEST(BoardShiftsTest, RepeatedShiftsStopAtTheBoardEdge) {
    CWorldBoard board = SizedBoard(5);
    board.SetTerrain(9, 3, TerrainKind::Hills);
    int moves = 0;
    // From x = 9 the tile goes to 7, 5, 3 and 1; the fifth call would reach -1 and returns false.
    while (ShiftWest(board))
        ++moves;
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(board.Terrain(1, 3), TerrainKind::Hills);
    // One move takes the tile from row 3 to row 5; row 7 would be past the last row, 6.
    while (ShiftDown(board))
        ++moves;
    EXPECT_EQ(board.Terrain(1, 5), TerrainKind::Hills);
    EXPECT_EQ(TilesOn(board), 1);
}

TEST(BoardShiftsTest, RotateTurnsEveryDirectionClockwiseAboutTheCentre) {
    const HexPosition centre{8, 4};
    for (int d = 0; d < 6; ++d) {
        for (int sixths = 1; sixths <= 5; ++sixths) {
            CWorldBoard board = SizedBoard(BoardSizeType::FullGrid);
            int x = centre.x;
            int y = centre.y;
            StepInDirection(x, y, d);
            StepInDirection(x, y, d);  // two hexes out
            board.SetTerrain(x, y, TerrainKind::Goldmine);
            board.SetNumber(x, y, 5);
            board.SetTerrain(centre.x, centre.y, TerrainKind::Desert);
            ASSERT_TRUE(RotateBoard(board, sixths)) << d << " by " << sixths;
            int tx = centre.x;
            int ty = centre.y;
            StepInDirection(tx, ty, TurnDirection(d, sixths));
            StepInDirection(tx, ty, TurnDirection(d, sixths));
            EXPECT_EQ(board.Terrain(tx, ty), TerrainKind::Goldmine) << d << " by " << sixths;
            EXPECT_EQ(board.Number(tx, ty), 5) << d << " by " << sixths;
            EXPECT_EQ(board.Terrain(centre.x, centre.y), TerrainKind::Desert);
            EXPECT_EQ(TilesOn(board), 2);
        }
    }
}

TEST(BoardShiftsTest, RotateFailsWithoutChangeWhenATileWouldLeaveTheBoard) {
    CWorldBoard board = SizedBoard(5);
    board.SetTerrain(9, 3, TerrainKind::Forest);
    board.SetTerrain(0, 0, TerrainKind::Hills);  // offset (-9, -3) turns to (0, -6)
    const CWorldBoard before = board;
    // The centre is (9, 3), so the turned tile would land in row 3 - 6 = -3. The half turn below
    // starts from (0, 0) again because the refused call moved nothing.
    EXPECT_FALSE(RotateBoard(board, 1));
    EXPECT_EQ(board, before);
    EXPECT_TRUE(RotateBoard(board, 3));  // a half turn lands on (18, 6)
    EXPECT_EQ(board.Terrain(18, 6), TerrainKind::Hills);
}

TEST(BoardShiftsTest, OverlayCopiesTilesAndChipsOntoFreeHexes) {
    CWorldBoard target = SizedBoard(6);
    target.SetTerrain(4, 2, TerrainKind::Sea);
    CWorldBoard island = SizedBoard(5);
    island.SetTerrain(2, 4, TerrainKind::Pasture);
    island.SetNumber(2, 4, 6);
    island.SetTerrain(6, 2, TerrainKind::Forest);
    // Tiles keep their coordinates although the boards differ in size; they are not lined up by
    // their centres.
    ASSERT_TRUE(OverlayBoard(target, island));
    EXPECT_EQ(target.Terrain(2, 4), TerrainKind::Pasture);
    EXPECT_EQ(target.Number(2, 4), 6);
    EXPECT_EQ(target.Terrain(6, 2), TerrainKind::Forest);
    EXPECT_EQ(target.Terrain(4, 2), TerrainKind::Sea);
    EXPECT_EQ(TilesOn(target), 3);
}

TEST(BoardShiftsTest, OverlayIsAllOrNothing) {
    struct Case {
        const char* name;
        HexPosition spot;
        int terrain;
        int number;
    };
    // Each island also holds a tile at (0, 2) that fits and comes first in order.
    const Case cases[] = {
        {"tile on a tile", {4, 2}, TerrainKind::Hills, 0},
        {"tile off the target's shape", {8, 4}, TerrainKind::Hills, 0},
        {"chip on a chip", {6, 4}, TerrainKind::Empty, 8},
    };
    for (const Case& c : cases) {
        CWorldBoard target = SizedBoard(6);
        target.SetTerrain(4, 2, TerrainKind::Sea);
        target.SetNumber(6, 4, 3);
        CWorldBoard island = SizedBoard(5);
        island.SetTerrain(0, 2, TerrainKind::Mountains);
        island.SetTerrain(c.spot.x, c.spot.y, c.terrain);
        island.SetNumber(c.spot.x, c.spot.y, c.number);
        const CWorldBoard before = target;
        // An overlay that copied while it checked would already have laid the Mountains when it
        // met the clash. In the last case neither board has terrain at (6, 4), so two chips alone
        // are enough to refuse.
        EXPECT_FALSE(OverlayBoard(target, island)) << c.name;
        EXPECT_EQ(target, before) << c.name;
    }
}

}  // namespace
}  // namespace hexwright
