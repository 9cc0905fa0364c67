/*
 * Checks the moves that act on a whole CWorldBoard (shifts, rotation and overlay) and the measures
 * of empty regions and row fill. Small helpers build a board of a given size type, and the tests
 * then place tiles and chips by hand so that the expected positions can be worked out on paper. A
 * move that succeeds is checked by where tiles land and how many remain. A move that must fail is
 * checked against a copy taken just before the call, because a refusal may leave no partial
 * change. The region measure is also compared with a second algorithm on random boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "board/BoardCell.h"
#include "board/BoardShapes.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

namespace hexwright {
namespace {

// The result of SetSizeType is dropped, so callers must pass a type it accepts; a refused one
// would leave the default size.
CWorldBoard EmptyBoard(int sizeType) {
    CWorldBoard board;
    board.SetSizeType(sizeType);
    board.Clear();
    return board;
}

// Only hexes of the shape are filled. Positions in the bounding box that are no hex stay as Clear
// left them.
CWorldBoard FullBoard(int sizeType, int terrain) {
    CWorldBoard board = EmptyBoard(sizeType);
    board.ForEachHex([&](int x, int y) { board.SetTerrain(x, y, terrain); });
    return board;
}

// Sea counts as a tile here, since anything but Empty does. A chip on an empty hex is not counted.
int TilesOn(const CWorldBoard& board) {
    int tiles = 0;
    board.ForEachHex(
        [&](int x, int y) { tiles += board.Terrain(x, y) != TerrainKind::Empty ? 1 : 0; });
    return tiles;
}

TEST(BoardMovesTest, CentreHexKeepsTheParityOfAHex) {
    // On the 19 x 9 grid the middle column 9 and middle row 4 have an odd sum, which no hex has,
    // so the centre is (8, 4). Size type 6 is 9 x 5, and its middle (4, 2) already has an even
    // sum.
    EXPECT_EQ(EmptyBoard(BoardSizeType::FullGrid).CentreHex(), (HexPosition{8, 4}));
    EXPECT_EQ(EmptyBoard(5).CentreHex(), (HexPosition{9, 3}));
    EXPECT_EQ(EmptyBoard(6).CentreHex(), (HexPosition{4, 2}));
}

TEST(BoardMovesTest, EmptyRegionsOfClearedFullAndSplitBoards) {
    // The shape has rows of 3, 4, 5, 4 and 3 hexes, 19 in all, so a single region is both the
    // smallest and the largest.
    const CWorldBoard cleared = EmptyBoard(6);
    EXPECT_EQ(cleared.EmptyRegionCount(), 1);
    EXPECT_EQ(cleared.MeasureEmptyRegions().smallest, 19);
    EXPECT_EQ(cleared.LargestEmptyRegion(), 19);

    // Sea fills a hex like land does. With no region left the smallest size is -1, while the
    // largest is 0.
    const CWorldBoard full = FullBoard(6, TerrainKind::Sea);
    EXPECT_EQ(full.EmptyRegionCount(), 0);
    EXPECT_EQ(full.MeasureEmptyRegions().smallest, -1);
    EXPECT_EQ(full.LargestEmptyRegion(), 0);

    // A wall of sea and land down the middle, and hills on the right that
    // leave two single holes: regions of 6, 1 and 1 hexes.
    CWorldBoard split = EmptyBoard(6);
    // The wall mixes two terrains to show that both split a region. To its left stay (2, 0), (1,
    // 1), (0, 2), (2, 2), (1, 3) and (2, 4), the region of 6.
    for (const HexPosition wall : {HexPosition{4, 0}, {3, 1}, {4, 2}, {3, 3}, {4, 4}}) {
        split.SetTerrain(wall.x, wall.y, wall.y % 2 == 0 ? TerrainKind::Sea : TerrainKind::Forest);
    }
    // Of the eight hexes right of the wall these fill six. The two left over, (8, 2) and (6, 4),
    // do not touch each other.
    for (const HexPosition ring : {HexPosition{5, 1}, {7, 1}, {6, 2}, {5, 3}, {7, 3}, {6, 0}}) {
        split.SetTerrain(ring.x, ring.y, TerrainKind::Hills);
    }
    EXPECT_EQ(split.EmptyRegionCount(), 3);
    EXPECT_EQ(split.MeasureEmptyRegions().smallest, 1);
    EXPECT_EQ(split.LargestEmptyRegion(), 6);
}

// Regions by joining each empty hex with its empty neighbours, for comparison
// with the board's own walk.
CWorldBoard::RegionSizes RegionsByJoining(const CWorldBoard& board) {
    std::vector<int> parent(kMaxBoardHeight * kMaxBoardWidth);
    std::iota(parent.begin(), parent.end(), 0);
    // Follows parents up to the hex that is its own parent. On the way it points each visited hex
    // at its grandparent, which shortens later walks, so a lookup also changes the parent table
    // without changing the groups.
    const auto root = [&](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    const auto index = [](int x, int y) { return y * kMaxBoardWidth + x; };
    // A pair of empty neighbours is met from both of its ends. The second join does no harm,
    // because both ends then have the same root and the root is only set to itself.
    board.ForEachHex([&](int x, int y) {
        if (board.Terrain(x, y) != TerrainKind::Empty)
            return;
        board.AnyNeighbourOnBoard(x, y, [&](int nx, int ny) {
            if (board.Terrain(nx, ny) == TerrainKind::Empty)
                parent[root(index(nx, ny))] = root(index(x, y));
            // Returning false keeps the neighbour walk going; true would end it before the
            // remaining neighbours were joined.
            return false;
        });
    });
    std::map<int, int> sizeOfRoot;
    // Sizes are counted in a second pass because a root can still be hung under another one while
    // joining goes on. Counting earlier would split one region over several roots.
    board.ForEachHex([&](int x, int y) {
        if (board.Terrain(x, y) == TerrainKind::Empty)
            ++sizeOfRoot[root(index(x, y))];
    });
    CWorldBoard::RegionSizes sizes;
    for (const auto& [unused, size] : sizeOfRoot) {
        ++sizes.count;
        // A negative smallest means that no region has been seen, so the first size replaces it. A
        // plain minimum would keep the negative value for good.
        sizes.smallest = sizes.smallest < 0 ? size : std::min(sizes.smallest, size);
        sizes.largest = std::max(sizes.largest, size);
    }
    return sizes;
}

TEST(BoardMovesTest, EmptyRegionsAgreeWithJoiningNeighboursOnRandomBoards) {
    // The fixed seed gives the same boards on each run, so the size type and trial printed by a
    // failing assertion are enough to find the board again.
    std::mt19937 random(7);
    for (int sizeType = BoardSizeType::FullGrid; sizeType < kSizeTypeCount; ++sizeType) {
        for (int trial = 0; trial < 200; ++trial) {
            CWorldBoard board = EmptyBoard(sizeType);
            // The share of sea runs from 0 to 79 percent and starts again at trials 80 and 160, so
            // both wide open and badly broken up boards occur.
            const int seaPercent = trial % 80;
            board.ForEachHex([&](int x, int y) {
                if (static_cast<int>(random() % 100) < seaPercent)
                    board.SetTerrain(x, y, TerrainKind::Sea);
            });
            const CWorldBoard::RegionSizes expected = RegionsByJoining(board);
            const CWorldBoard::RegionSizes measured = board.MeasureEmptyRegions();
            ASSERT_EQ(measured.count, expected.count) << sizeType << " " << trial;
            ASSERT_EQ(measured.smallest, expected.smallest) << sizeType << " " << trial;
            ASSERT_EQ(measured.largest, expected.largest) << sizeType << " " << trial;
        }
    }
}

TEST(BoardMovesTest, AWindingRegionIsOneRegion) {
    // Sea walls from alternate sides leave one empty path that runs right,
    // down, left, down and right again across the full grid.
    CWorldBoard board = EmptyBoard(BoardSizeType::FullGrid);
    for (int y = 1; y < kMaxBoardHeight; y += 2) {
        // Rows 1 and 5 are walled from the left and keep only x = 17 open; rows 3 and 7 are walled
        // from the right and keep only x = 1 open. The five even rows of 10 hexes and the four
        // gaps make a path of 54 hexes.
        const bool fromLeft = (y / 2) % 2 == 0;
        for (int x = y & 1; x < kMaxBoardWidth; x += 2) {
            if (fromLeft ? x < kMaxBoardWidth - 2 : x > 1)
                board.SetTerrain(x, y, TerrainKind::Sea);
        }
    }
    EXPECT_EQ(board.EmptyRegionCount(), 1);
    EXPECT_EQ(board.LargestEmptyRegion(), RegionsByJoining(board).largest);
}

TEST(BoardMovesTest, RowFillCountCountsTilesAndPositionsOffTheShape) {
    CWorldBoard board = EmptyBoard(6);
    // Row 0 runs over x = 0, 2, 4, 6, 8; only 2 to 6 are hexes.
    EXPECT_EQ(board.RowFillCount(0), 2);
    // Row 2 is the widest row, and its positions 0, 2, 4, 6 and 8 are all hexes, so only tiles can
    // raise its count.
    EXPECT_EQ(board.RowFillCount(2), 0);
    board.SetTerrain(4, 2, TerrainKind::Sea);
    board.SetTerrain(6, 2, TerrainKind::Desert);
    EXPECT_EQ(board.RowFillCount(2), 2);
    // Rows above and below the board give 0. They are not treated as rows whose positions are all
    // off the shape.
    EXPECT_EQ(board.RowFillCount(-1), 0);
    EXPECT_EQ(board.RowFillCount(5), 0);
}

// One row of the table drives both the test of a shift that works and the test of one that is
// blocked. East, for example, moves tiles by two columns, so it must look at x = 18 on even rows
// and at x = 17 on odd rows, and it has one blocker for each.
struct ShiftCase {
    const char* name;
    bool (CWorldBoard::*shift)();
    int dx;
    int dy;
    HexPosition blockers[2];  // one edge position of each kind the shift checks
};

// On the full 19 x 9 grid, whose centre (8, 4) is far from every edge.
const ShiftCase kShifts[] = {
    {"NorthEast", &CWorldBoard::ShiftNorthEast, 1, -1, {{6, 0}, {18, 4}}},
    {"East", &CWorldBoard::ShiftEast, 2, 0, {{18, 2}, {17, 5}}},
    {"Down", &CWorldBoard::ShiftDown, 0, 2, {{8, 8}, {11, 7}}},
    {"SouthWest", &CWorldBoard::ShiftSouthWest, -1, 1, {{10, 8}, {0, 6}}},
    {"West", &CWorldBoard::ShiftWest, -2, 0, {{0, 4}, {1, 7}}},
    {"NorthWest", &CWorldBoard::ShiftNorthWest, -1, -1, {{12, 0}, {0, 2}}},
    {"Up", &CWorldBoard::ShiftUp, 0, -2, {{8, 0}, {13, 1}}},
};

TEST(BoardMovesTest, ShiftsMoveTerrainAndChipAndEmptyWhatTheyLeave) {
    for (const ShiftCase& c : kShifts) {
        CWorldBoard board = EmptyBoard(BoardSizeType::FullGrid);
        board.SetTerrain(8, 4, TerrainKind::Fields);
        board.SetNumber(8, 4, 9);
        // This tile touches the first one, so a shift that wrote over hexes before reading them
        // could lose or double a tile. The count of 2 below would show it.
        board.SetTerrain(9, 5, TerrainKind::Pasture);
        // (-1, 3) lies in the frame left of the hexes. Shifts move terrain and chips only, so this
        // port must be found at the same place afterwards.
        board.SetPortKind(-1, 3, PortKind::Wheat);
        // The inner parentheses are needed, because a call binds tighter than the member pointer
        // operator.
        ASSERT_TRUE((board.*c.shift)()) << c.name;
        EXPECT_EQ(board.Terrain(8 + c.dx, 4 + c.dy), TerrainKind::Fields) << c.name;
        EXPECT_EQ(board.Number(8 + c.dx, 4 + c.dy), 9) << c.name;
        EXPECT_EQ(board.Terrain(9 + c.dx, 5 + c.dy), TerrainKind::Pasture) << c.name;
        EXPECT_EQ(TilesOn(board), 2) << c.name;
        EXPECT_EQ(board.PortKindAt(-1, 3), PortKind::Wheat) << c.name << ": the port layer stays";
        // The north-west shift brings the tile from (9, 5) to (8, 4), so that hex is not empty
        // then. In the other cases the chip must have left together with its tile.
        if (board.Terrain(8, 4) == TerrainKind::Empty) {
            EXPECT_EQ(board.Number(8, 4), 0) << c.name;
        }
    }
}

TEST(BoardMovesTest, ATileOnAnEdgeBlocksTheShiftAndChangesNothing) {
    for (const ShiftCase& c : kShifts) {
        for (const HexPosition blocker : c.blockers) {
            CWorldBoard board = EmptyBoard(BoardSizeType::FullGrid);
            // This tile is free to move by itself, so a shift that started before it had checked
            // the edges would show up in the comparison.
            board.SetTerrain(8, 4, TerrainKind::Fields);
            board.SetTerrain(blocker.x, blocker.y, TerrainKind::Sea);
            const CWorldBoard before = board;
            EXPECT_FALSE((board.*c.shift)()) << c.name << " at " << blocker.x << ", " << blocker.y;
            EXPECT_EQ(board, before) << c.name;
        }
    }
}

TEST(BoardMovesTest, EdgePositionsThatAreNoHexBlockTheShift) {
    // Width 14: the last position of an even row would be x = 13, which is no
    // hex, so a shift east must fail rather than push (12, 2) off the board.
    CWorldBoard board = EmptyBoard(9);
    board.SetTerrain(12, 2, TerrainKind::Mountains);
    const CWorldBoard before = board;
    EXPECT_FALSE(board.ShiftEast());
    EXPECT_EQ(board, before);
}

TEST(BoardMovesTest, RepeatedShiftsStopAtTheBoardEdge) {
    CWorldBoard board = EmptyBoard(5);
    board.SetTerrain(9, 3, TerrainKind::Hills);
    int moves = 0;
    // From x = 9 the tile goes to 7, 5, 3 and 1, which is four moves. The loop ends only because
    // the shift returns false at the edge.
    while (board.ShiftWest())
        ++moves;
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(board.Terrain(1, 3), TerrainKind::Hills);
    // One shift down covers two rows, from 3 to 5. The next would need row 7, which is past the
    // last row of this size.
    while (board.ShiftDown())
        ++moves;
    EXPECT_EQ(board.Terrain(1, 5), TerrainKind::Hills);
    EXPECT_EQ(TilesOn(board), 1);
}

TEST(BoardMovesTest, RotateTurnsEveryDirectionClockwiseAboutTheCentre) {
    const HexPosition centre{8, 4};
    for (int d = 0; d < 6; ++d) {
        for (int sixths = 1; sixths <= 5; ++sixths) {
            CWorldBoard board = EmptyBoard(BoardSizeType::FullGrid);
            int x = centre.x;
            int y = centre.y;
            // Two steps from (8, 4) stay on the grid in all six directions, so no turn can fail
            // for want of room. For d = 0 the tile stands at (10, 2), and a turn by one sixth
            // takes it to (12, 4).
            StepInDirection(x, y, d);
            StepInDirection(x, y, d);  // two hexes out
            board.SetTerrain(x, y, TerrainKind::Goldmine);
            board.SetNumber(x, y, 5);
            // The centre maps to itself, so this tile must survive each turn where it is.
            board.SetTerrain(centre.x, centre.y, TerrainKind::Desert);
            ASSERT_TRUE(board.Rotate(sixths)) << d << " by " << sixths;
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

TEST(BoardMovesTest, RotateFailsWithoutChangeWhenATileWouldLeaveTheBoard) {
    CWorldBoard board = EmptyBoard(5);
    board.SetTerrain(9, 3, TerrainKind::Forest);
    // From the centre (9, 3) the turned offset leads to (9, -3), above the board, so the whole
    // turn is refused although the centre tile could stay.
    board.SetTerrain(0, 0, TerrainKind::Hills);  // offset (-9, -3) turns to (0, -6)
    const CWorldBoard before = board;
    EXPECT_FALSE(board.Rotate(1));
    EXPECT_EQ(board, before);
    EXPECT_TRUE(board.Rotate(3));  // a half turn lands on (18, 6)
    EXPECT_EQ(board.Terrain(18, 6), TerrainKind::Hills);
}

TEST(BoardMovesTest, OverlayCopiesTilesAndChipsOntoFreeHexes) {
    CWorldBoard target = EmptyBoard(6);
    target.SetTerrain(4, 2, TerrainKind::Sea);
    // The boards differ in size, and tiles keep their coordinates when laid over. Hexes of the
    // island outside the target do not matter while they are empty, and empty ones do not erase
    // the target's sea at (4, 2).
    CWorldBoard island = EmptyBoard(5);
    island.SetTerrain(2, 4, TerrainKind::Pasture);
    island.SetNumber(2, 4, 6);
    island.SetTerrain(6, 2, TerrainKind::Forest);
    ASSERT_TRUE(target.Overlay(island));
    EXPECT_EQ(target.Terrain(2, 4), TerrainKind::Pasture);
    EXPECT_EQ(target.Number(2, 4), 6);
    EXPECT_EQ(target.Terrain(6, 2), TerrainKind::Forest);
    EXPECT_EQ(target.Terrain(4, 2), TerrainKind::Sea);
    EXPECT_EQ(TilesOn(target), 3);
}

TEST(BoardMovesTest, OverlayIsAllOrNothing) {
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
        CWorldBoard target = EmptyBoard(6);
        target.SetTerrain(4, 2, TerrainKind::Sea);
        target.SetNumber(6, 4, 3);
        CWorldBoard island = EmptyBoard(5);
        // An overlay that wrote while it was still checking would leave these mountains behind
        // when the later spot is refused.
        island.SetTerrain(0, 2, TerrainKind::Mountains);
        island.SetTerrain(c.spot.x, c.spot.y, c.terrain);
        island.SetNumber(c.spot.x, c.spot.y, c.number);
        const CWorldBoard before = target;
        EXPECT_FALSE(target.Overlay(island)) << c.name;
        EXPECT_EQ(target, before) << c.name;
    }
}

}  // namespace
}  // namespace hexwright
