/*
 * Checks how a board measures its connected empty areas, picks its centre hex and counts the fill
 * of a row. Boards start cleared or filled and get terrain by hand, so the small cases can be
 * counted from their coordinates. For boards too varied to count, RegionsByJoining works out the
 * same sizes by another algorithm, and the random and winding tests hold the board's own
 * measurement against it. That helper relies on the board's neighbour rule but not on its region
 * walk.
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

#include "../balance/BalanceBoards.h"
#include "BuildProbes.h"

namespace hexwright {
namespace {

using test::FilledBoard;
using test::SizedBoard;

// A hex has x and y both even or both odd, so a plain midpoint can fall between hexes. The
// expected centres keep to this: 8 and 4 are even, 9 and 3 are odd.
TEST(BoardRegionsTest, CentreHexKeepsTheParityOfAHex) {
    EXPECT_EQ(SizedBoard(BoardSizeType::FullGrid).CentreHex(), (HexPosition{8, 4}));
    EXPECT_EQ(SizedBoard(5).CentreHex(), (HexPosition{9, 3}));
    EXPECT_EQ(SizedBoard(6).CentreHex(), (HexPosition{4, 2}));
}

TEST(BoardRegionsTest, EmptyRegionsOfClearedFullAndSplitBoards) {
    const CWorldBoard cleared = SizedBoard(6);
    EXPECT_EQ(cleared.EmptyRegionCount(), 1);
    // The 19 hexes lie in rows of 3, 4, 5, 4 and 3.
    EXPECT_EQ(cleared.MeasureEmptyRegions().smallest, 19);
    EXPECT_EQ(cleared.LargestEmptyRegion(), 19);

    const CWorldBoard full = FilledBoard(6, TerrainKind::Sea);
    EXPECT_EQ(full.EmptyRegionCount(), 0);
    // With no region at all, smallest is -1 while largest is 0, so callers must not read smallest
    // as a size before checking for that.
    EXPECT_EQ(full.MeasureEmptyRegions().smallest, -1);
    EXPECT_EQ(full.LargestEmptyRegion(), 0);

    // A wall of sea and land down the middle, and hills on the right that
    // leave two single holes: regions of 6, 1 and 1 hexes.
    CWorldBoard split = SizedBoard(6);
    for (const HexPosition wall : {HexPosition{4, 0}, {3, 1}, {4, 2}, {3, 3}, {4, 4}}) {
        split.SetTerrain(wall.x, wall.y, wall.y % 2 == 0 ? TerrainKind::Sea : TerrainKind::Forest);
    }
    for (const HexPosition ring : {HexPosition{5, 1}, {7, 1}, {6, 2}, {5, 3}, {7, 3}, {6, 0}}) {
        split.SetTerrain(ring.x, ring.y, TerrainKind::Hills);
    }
    // The 19 hexes less 5 of wall and 6 of hills leave 8 empty: six left of the wall, and (8, 2)
    // and (6, 4) alone on the right. The wall mixes two terrains because whatever is not empty
    // must separate regions.
    EXPECT_EQ(split.EmptyRegionCount(), 3);
    EXPECT_EQ(split.MeasureEmptyRegions().smallest, 1);
    EXPECT_EQ(split.LargestEmptyRegion(), 6);
}

// Regions by joining each empty hex with its empty neighbours, for comparison
// with the board's own walk.
CWorldBoard::RegionSizes RegionsByJoining(const CWorldBoard& board) {
    std::vector<int> parent(kMaxBoardHeight * kMaxBoardWidth);
    std::iota(parent.begin(), parent.end(), 0);
    // Follows parents up to the hex that is its own parent. Each step also points the hex at its
    // grandparent, which shortens later lookups without changing any root.
    const auto root = [&](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    const auto index = [](int x, int y) { return y * kMaxBoardWidth + x; };
    board.ForEachHex([&](int x, int y) {
        if (board.Terrain(x, y) != TerrainKind::Empty)
            return;
        // The joining is a side effect of the visit. A pair of empty hexes is met from both sides,
        // and the second time both have the same root, so the assignment changes nothing.
        // Answering false claims no neighbour as a match, so the visit can go on to the rest.
        board.AnyNeighbourOnBoard(x, y, [&](int nx, int ny) {
            if (board.Terrain(nx, ny) == TerrainKind::Empty)
                parent[root(index(nx, ny))] = root(index(x, y));
            return false;
        });
    });
    // Counting waits until all joins are done, because a root found earlier could still be placed
    // under another and split one region's count over two keys.
    std::map<int, int> sizeOfRoot;
    board.ForEachHex([&](int x, int y) {
        if (board.Terrain(x, y) == TerrainKind::Empty)
            ++sizeOfRoot[root(index(x, y))];
    });
    CWorldBoard::RegionSizes sizes;
    for (const auto& [unused, size] : sizeOfRoot) {
        ++sizes.count;
        // A negative smallest means no region has been counted yet, so the first size replaces it
        // instead of losing to it in std::min. Sizes 6, 1 and 1 give a count of 3, smallest 1 and
        // largest 6.
        sizes.smallest = sizes.smallest < 0 ? size : std::min(sizes.smallest, size);
        sizes.largest = std::max(sizes.largest, size);
    }
    return sizes;
}

TEST(BoardRegionsTest, EmptyRegionsAgreeWithJoiningNeighboursOnRandomBoards) {
    // The fixed seed makes a failing size type and trial repeatable. One generator runs through
    // all sizes, so changing the trial count changes the later boards too.
    std::mt19937 random(7);
    for (int sizeType = BoardSizeType::FullGrid; sizeType < kSizeTypeCount; ++sizeType) {
        for (int trial = 0; trial < 200; ++trial) {
            CWorldBoard board = SizedBoard(sizeType);
            // Runs from 0 to 79 percent and then starts over, so trials 0, 80 and 160 leave the
            // board wholly empty, and high values break it into many small regions.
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

TEST(BoardRegionsTest, AWindingRegionIsOneRegion) {
    // Sea walls from alternate sides leave one empty path that runs right,
    // down, left, down and right again across the full grid.
    CWorldBoard board = SizedBoard(BoardSizeType::FullGrid);
    for (int y = 1; y < kMaxBoardHeight; y += 2) {
        // Row 1 gives 0, so its wall starts at the left; row 3 gives 1, so its wall starts at the
        // right; row 5 is as row 1.
        const bool fromLeft = (y / 2) % 2 == 0;
        for (int x = y & 1; x < kMaxBoardWidth; x += 2) {
            // Leaves one gap in each wall row: the last odd x on the right, or x = 1 on the left.
            // Without it the rows above and below would be separate regions.
            if (fromLeft ? x < kMaxBoardWidth - 2 : x > 1)
                board.SetTerrain(x, y, TerrainKind::Sea);
        }
    }
    EXPECT_EQ(board.EmptyRegionCount(), 1);
    EXPECT_EQ(board.LargestEmptyRegion(), RegionsByJoining(board).largest);
}

TEST(BoardRegionsTest, RowFillCountCountsTilesAndPositionsOffTheShape) {
    CWorldBoard board = SizedBoard(6);
    // Row 0 runs over x = 0, 2, 4, 6, 8; only 2 to 6 are hexes.
    EXPECT_EQ(board.RowFillCount(0), 2);
    EXPECT_EQ(board.RowFillCount(2), 0);
    board.SetTerrain(4, 2, TerrainKind::Sea);
    board.SetTerrain(6, 2, TerrainKind::Desert);
    // Sea and desert count alike: what matters is that the position is not an empty hex.
    EXPECT_EQ(board.RowFillCount(2), 2);
    // Rows above and below the board give 0, not a row full of positions off the shape.
    EXPECT_EQ(board.RowFillCount(-1), 0);
    EXPECT_EQ(board.RowFillCount(5), 0);
}

}  // namespace
}  // namespace hexwright
