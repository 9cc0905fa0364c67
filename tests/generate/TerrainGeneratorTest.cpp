/*
 * Tests for BuildTerrain, which makes a random height map, turns it into a land mask and lays
 * tiles from the pool on the mask's land, with sea elsewhere. Prepare clears the board and fills
 * the height grid with a marker value; Build seeds the generator and runs the builder, so a seed
 * and its arguments fix the whole result. The tests follow the draws, the view phases, the mask
 * left in HeightGrid and the tiles taken. Equal heights at the threshold can give more land than
 * asked, which the last fixture looks for on purpose.
 */
#include "generate/TerrainGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildProbes.h"

namespace hexwright {
namespace {

using test::CountHexes;
using test::CRecordingSteps;
using test::CyclingLandPool;
using test::DrawsBetween;
using test::IsLandTerrain;
using test::IsSeaTerrain;

// Differs from the 1.0 and -1.0 of a finished mask, so a cell that still holds it was not part of
// the mask. The value is exact in a double and can be compared with ==.
constexpr double kUntouched = 7.0;

class TerrainGeneratorTest : public ::testing::Test {
protected:
    void Prepare(int sizeType) {
        world.mainBoard.SetSizeType(sizeType);
        world.mainBoard.Clear();
        // Fills the whole grid, also beyond the current board, so that writes outside the board's
        // rectangle can be noticed.
        for (auto& row : world.HeightGrid) {
            for (double& value : row)
                value = kUntouched;
        }
    }

    void Build(uint32_t seed, CTilePool& pool, int landTiles, double hillFactor = 0.5) {
        // Seeded right before the build, so that the draws counted from the seed are those of the
        // build alone.
        random.Seed(seed);
        BuildContext context{world, random, steps};
        BuildTerrain(context, pool, landTiles, hillFactor);
    }

    // Reads the size from the board, so it is valid only after Prepare.
    int HexCount() const { return HexCountForSize(world.mainBoard.sizeType); }

    // The land hexes in bottom-up order, with the tile each received.
    std::vector<int> TilesBottomUp() const {
        std::vector<int> tiles;
        world.mainBoard.ForEachHexBottomUp([&](int x, int y) {
            const int terrain = world.mainBoard.Terrain(x, y);
            if (IsLand(terrain))
                tiles.push_back(terrain);
        });
        return tiles;
    }

    WorldState world;
    CRandomGenerator random;
    CRecordingSteps steps;
};

TEST_F(TerrainGeneratorTest, HeightMapDrawCountsDependOnlyOnTheBoardSize) {
    struct Case {
        int sizeType;
        int draws;  // 4 corners and one per midpoint
    };
    // 45 is 4 corners plus 41 midpoints, and 169 is 4 plus 165. The hill factor must not change
    // the count: even at 0.0 each midpoint draws its number.
    for (const Case c : {Case{6, 45}, Case{5, 169}}) {
        for (double hillFactor : {0.0, 0.37, 1.0}) {
            for (uint32_t seed : {0u, 1u, 4242u}) {
                Prepare(c.sizeType);
                CTilePool pool = CyclingLandPool(HexCount());
                Build(seed, pool, HexCount() / 2, hillFactor);
                EXPECT_EQ(DrawsBetween(seed, random.State()), c.draws)
                    << "size type " << c.sizeType << ", hill factor " << hillFactor;
            }
        }
    }
}

TEST_F(TerrainGeneratorTest, StepsFollowTheViewPhases) {
    Prepare(6);
    std::vector<BoardViewMode> modes;
    std::vector<int> landAndSea;
    // The callback runs inside each step and records the view mode and the number of hexes laid so
    // far.
    steps = CRecordingSteps([&] {
        modes.push_back(world.viewMode);
        landAndSea.push_back(CountHexes(world.mainBoard, IsLandTerrain) +
                             CountHexes(world.mainBoard, IsSeaTerrain));
    });
    CTilePool pool = CyclingLandPool(19);
    Build(11, pool, 9);

    // Asserted, not just expected, because the loops below index the vectors by step. The sum is
    // 63: steps 0 to 42 show heights, step 43 the bare mask, and steps 44 to 62 one hex each.
    ASSERT_EQ(steps.count, 2 + 41 + 1 + 19);
    for (int i = 0; i < 43; ++i)
        EXPECT_EQ(modes[i], BoardViewMode::HeightMap) << "step " << i;
    for (int i = 43; i < steps.count; ++i)
        EXPECT_EQ(modes[i], BoardViewMode::LandMask) << "step " << i;
    // Nothing is laid before the mask is shown; then one hex per step.
    for (int i = 0; i <= 43; ++i)
        EXPECT_EQ(landAndSea[i], 0) << "step " << i;
    for (int i = 44; i < steps.count; ++i)
        EXPECT_EQ(landAndSea[i], i - 43) << "step " << i;
    // The change back to the board view comes after the last step, so no step reports it.
    EXPECT_EQ(world.viewMode, BoardViewMode::Board);
}

TEST_F(TerrainGeneratorTest, LaysTheAskedLandFromTheFrontOfThePool) {
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        for (uint32_t seed = 0; seed < 20; ++seed) {
            Prepare(sizeType);
            // The share grows from 20 % at seed 0 to 77 % at seed 19; on 19 hexes, seed 10 asks
            // for 50 %, which is 9.
            const int landTiles = HexCount() * (20 + seed * 3) / 100;
            // One tile per hex and five more, so the pool cannot run out even when ties add land.
            CTilePool pool = CyclingLandPool(HexCount() + 5);
            const CTilePool original = pool;
            Build(seed, pool, landTiles);

            const int land = CountHexes(world.mainBoard, IsLandTerrain);
            // Heights equal to the threshold may add land, never remove it.
            EXPECT_GE(land, landTiles) << "size type " << sizeType << ", seed " << seed;
            EXPECT_EQ(land + CountHexes(world.mainBoard, IsSeaTerrain), HexCount());
            EXPECT_EQ(pool.Size(), original.Size() - land);
            const std::vector<int> tiles = TilesBottomUp();
            // Tiles leave the pool from the front in bottom-up order, so the i-th land hex from
            // the bottom must hold the i-th tile of the original pool. Seas take no tile.
            for (int i = 0; i < land; ++i)
                EXPECT_EQ(tiles[i], original.At(i));
        }
    }
}

TEST_F(TerrainGeneratorTest, NoLandAsked) {
    Prepare(5);
    CTilePool pool = CyclingLandPool(67);
    Build(5, pool, 0);
    EXPECT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), 67);
    EXPECT_EQ(pool.Size(), 67);
}

TEST_F(TerrainGeneratorTest, EveryHexLandWhenAllAsked) {
    for (int sizeType : {6, 13}) {
        Prepare(sizeType);
        CTilePool pool = CyclingLandPool(HexCount());
        // The pool has exactly one tile per hex, so it must end empty.
        Build(17, pool, HexCount(), 1.0);
        EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), HexCount());
        EXPECT_TRUE(pool.IsEmpty());
    }
}

TEST_F(TerrainGeneratorTest, HeightGridHoldsTheLandMaskAfterwards) {
    for (int landTiles : {0, 10, 19}) {
        Prepare(6);
        // With a tile for each hex, all land of the mask can be laid, so mask and terrain have to
        // agree on the board.
        CTilePool pool = CyclingLandPool(19);
        Build(23, pool, landTiles);
        const CWorldBoard& board = world.mainBoard;
        for (int r = 0; r < kMaxBoardHeight; ++r) {
            for (int c = 0; c < kMaxBoardWidth; ++c) {
                // The grid is indexed by row first, then column, the reverse of Terrain(x, y).
                const double value = world.HeightGrid[r][c];
                if (r >= board.height || c >= board.width) {
                    EXPECT_EQ(value, kUntouched) << c << "," << r;
                } else if (board.IsOnBoard(c, r)) {
                    EXPECT_EQ(value, IsLand(board.Terrain(c, r)) ? 1.0 : -1.0) << c << "," << r;
                } else {
                    // Cells inside the rectangle that hold no hex belong to the mask too, but
                    // there is no terrain to compare them with.
                    EXPECT_TRUE(value == 1.0 || value == -1.0) << c << "," << r;
                }
            }
        }
    }
}

TEST_F(TerrainGeneratorTest, SameSeedSameHeights) {
    Prepare(12);
    CTilePool first = CyclingLandPool(52);
    Build(321, first, 30, 0.8);
    const WorldState firstWorld = world;
    Prepare(12);
    CTilePool second = CyclingLandPool(52);
    Build(321, second, 30, 0.8);
    EXPECT_EQ(world.mainBoard, firstWorld.mainBoard);
    for (int r = 0; r < kMaxBoardHeight; ++r) {
        for (int c = 0; c < kMaxBoardWidth; ++c) {
            // HeightGrid holds the finished mask by now, so this compares masks cell by cell.
            // Prepare put the marker back in between, so cells outside the board match as well.
            EXPECT_EQ(world.HeightGrid[r][c], firstWorld.HeightGrid[r][c]);
        }
    }
}

// Pinned layouts: any change in the order of the height arithmetic (or a
// fused multiply-add creeping in) would move the coast of some seed.
TEST_F(TerrainGeneratorTest, PinnedLandMasks) {
    struct Case {
        uint32_t seed;
        std::vector<std::string> rows;  // '#' land, '.' sea
    };
    // Both drawings have exactly the 30 land hexes asked, so no tie adds any. For seed 1 the rows
    // hold 2 + 3 + 8 + 8 + 4 + 3 + 2.
    const Case cases[] = {
        {1,
         {". . . . . . . . # #", " . . . . . . # # # ", "# # # # . . # # # #",
          " . # # # # # # # # ", ". . . . . . # # # #", " . . . . . . # # # ",
          ". . . . . . . . # #"}},
        {2,
         {". . . . . . . # # #", " . . . . . . . # . ", ". # # . . . . . . .",
          " . # # # # . . . . ", "# # # # # # # # # #", " # # # # # . . # # ",
          "# # . # . . . . . ."}},
    };
    for (const Case& c : cases) {
        Prepare(5);
        CTilePool pool;
        // One kind of tile is enough, as only land against sea is drawn, and 67 tiles cover the
        // whole board.
        pool.AppendCopies(67, TerrainKind::Pasture);
        Build(c.seed, pool, 30, 0.7);
        for (int y = 0; y < 7; ++y) {
            std::string row;
            for (int x = 0; x < 19; ++x) {
                if (!world.mainBoard.IsOnBoard(x, y)) {
                    // Columns without a hex become spaces, which gives the staggered rows of the
                    // drawings and keeps the index in the string equal to x.
                    row += ' ';
                } else {
                    row += world.mainBoard.Terrain(x, y) == TerrainKind::Sea ? '.' : '#';
                }
            }
            EXPECT_EQ(row, c.rows[y]) << "seed " << c.seed << ", row " << y;
        }
    }
}

// Heights equal at the threshold turn more hexes into land than asked. The
// smooth maps of a zero hill factor make such ties easy to find on the
// smallest rectangle.
class TerrainTieTest : public TerrainGeneratorTest {
protected:
    // A run whose mask has more land than asked: landTiles is the request, maskLand the land found
    // with a large enough pool.
    struct Tie {
        uint32_t seed;
        int landTiles;
        int maskLand;
    };

    static constexpr int kSizeType = 0;

    // Tries seeds and land counts in a fixed order and returns the first tie. If there is none it
    // returns zeros, which the caller detects by maskLand being 0.
    Tie FindTie() {
        for (uint32_t seed = 0; seed < 5000; ++seed) {
            for (int landTiles = 1; landTiles < 32; ++landTiles) {
                Prepare(kSizeType);
                // The pool holds 32 tiles however few are asked, so the extra land of a tie is
                // laid and can be counted.
                CTilePool pool = CyclingLandPool(32);
                Build(seed, pool, landTiles, 0.0);
                const int land = CountHexes(world.mainBoard, IsLandTerrain);
                if (land > landTiles)
                    return {seed, landTiles, land};
            }
        }
        return {0, 0, 0};
    }
};

TEST_F(TerrainTieTest, ShortPoolLeavesTheTopmostMaskLandAsSea) {
    const Tie tie = FindTie();
    ASSERT_GT(tie.maskLand, 0) << "no tie found";

    Prepare(kSizeType);
    // The same seed and request give the same mask, but now the pool has only the tiles asked for,
    // so the extra mask land finds it empty.
    CTilePool pool = CyclingLandPool(tie.landTiles);
    Build(tie.seed, pool, tie.landTiles, 0.0);
    const CWorldBoard& board = world.mainBoard;
    EXPECT_EQ(CountHexes(board, IsLandTerrain), tie.landTiles);
    EXPECT_TRUE(pool.IsEmpty());

    // Every mask-land hex keeps 1.0; those reached after the pool ran out,
    // the ones nearest the top, are sea.
    int maskLand = 0;
    bool poolRanOut = false;
    board.ForEachHexBottomUp([&](int x, int y) {
        if (world.HeightGrid[y][x] != 1.0) {
            EXPECT_EQ(board.Terrain(x, y), TerrainKind::Sea);
            // Leaves only the lambda, so the walk goes on with the next hex.
            return;
        }
        ++maskLand;
        // With 9 tiles, the mask-land hexes 1 to 9 are covered and the tenth is the first to be
        // sea.
        if (maskLand > tie.landTiles)
            poolRanOut = true;
        // The pool cycles through seven kinds, starting with Pasture. The eighth mask-land hex has
        // index 7, and 7 % 7 = 0 gives Pasture again.
        EXPECT_EQ(board.Terrain(x, y),
                  poolRanOut ? TerrainKind::Sea : TerrainKind::Pasture + (maskLand - 1) % 7)
            << x << "," << y;
    });
    EXPECT_EQ(maskLand, tie.maskLand);
}

}  // namespace
}  // namespace hexwright
