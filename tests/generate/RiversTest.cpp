/*
 * Tests for BuildRivers and for two of its passes, CarveRiver and LineBanks, which are also called
 * directly. A usual run is Prepare for an empty board, SeededPool for a shuffled pool, then Build,
 * after which land, sea and empty hexes are counted. SeededPool reseeds the shared generator and
 * Build goes on drawing from where the shuffle stopped, so the order of these calls decides the
 * result. CarveRiver lowers the sea allowance it is given by the hexes it cuts, while LineBanks
 * takes tiles from the pool and draws no random numbers.
 */
#include "generate/Rivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BuildProbes.h"
#include "SizeSeedSweep.h"
#include "generate/RandomTiles.h"

namespace hexwright {
namespace {

using test::CountHexes;
using test::CRecordingSteps;
using test::IsEmptyTerrain;
using test::IsLandTerrain;
using test::IsSeaTerrain;

class RiversTest : public ::testing::Test {
protected:
    void Prepare(int sizeType) {
        // A fresh WorldState also resets what Clear may not reach, such as the view mode. The
        // generator is left alone, so a test that repeats a run must seed it again.
        world = WorldState();
        world.mainBoard.SetSizeType(sizeType);
        world.mainBoard.Clear();
        steps.count = 0;
    }

    // A shuffled pool of the given size, drawn from the run's own seed.
    CTilePool SeededPool(int size, uint32_t seed) {
        CTilePool pool = test::CyclingLandPool(size);
        // Seeding here fixes both the shuffle and the draws of the Build that follows, so one seed
        // names the whole run.
        random.Seed(seed);
        pool.Shuffle(random);
        return pool;
    }

    void Build(CTilePool& pool, int landTiles, int seaTiles, int islandCount = 3,
               int minIslandArea = 3) {
        BuildContext context{world, random, steps};
        BuildRivers(context, pool, landTiles, seaTiles, islandCount, minIslandArea);
    }

    // For tests that call a single pass. The context works on the fixture's own world, random and
    // steps, where the test then reads the results.
    BuildContext Context() { return BuildContext{world, random, steps}; }

    WorldState world;
    CRandomGenerator random{99};
    CRecordingSteps steps;
};

TEST_F(RiversTest, EverySizeLaysTheAskedLandAndSeaAndIsReproducible) {
    test::ForEachSizeAndSeed(200, [&](int sizeType, uint32_t seed) {
        const int landTiles = test::SweepLandTiles(sizeType, seed);
        const int seaTiles = HexCountForSize(sizeType) - landTiles;
        const int poolSize = test::SweepPoolSize(landTiles, seed);
        // Island counts run from 2 to 6 and minimum areas from 1 to 20, so small boards also get
        // requests they have no room for.
        const int islandCount = 2 + static_cast<int>(seed % 5);
        const int minIslandArea = 1 + static_cast<int>(seed % 20);
        const std::string where = test::RunName(sizeType, seed, landTiles);

        Prepare(sizeType);
        CTilePool pool = SeededPool(poolSize, seed);
        Build(pool, landTiles, seaTiles, islandCount, minIslandArea);

        // A short pool limits the land, and the shortfall stays empty instead of turning into sea.
        // With 19 hexes and seed 80, 15 land are asked but the pool has 7 tiles: 7 land, 4 sea, 8
        // empty.
        const int land = std::min(poolSize, landTiles);
        EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), land) << where;
        EXPECT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), seaTiles) << where;
        EXPECT_EQ(CountHexes(world.mainBoard, IsEmptyTerrain), landTiles - land) << where;
        EXPECT_EQ(world.viewMode, BoardViewMode::Board) << where;

        // Every tenth seed is built a second time, which keeps the sweep short.
        if (seed % 10 != 0)
            return;
        // Board, step count and generator state are copied now because the second run overwrites
        // them. Comparing the state also catches a run that builds the same board with a different
        // number of draws.
        const CWorldBoard first = world.mainBoard;
        const int firstSteps = steps.count;
        const uint32_t firstState = random.State();
        Prepare(sizeType);
        pool = SeededPool(poolSize, seed);
        Build(pool, landTiles, seaTiles, islandCount, minIslandArea);
        EXPECT_EQ(world.mainBoard, first) << where << ": not reproducible";
        EXPECT_EQ(steps.count, firstSteps) << where;
        EXPECT_EQ(random.State(), firstState) << where;
    });
}

TEST_F(RiversTest, NoSeaIsExactlyRandomTilesWithTheWholePool) {
    Prepare(6);
    CTilePool pool = SeededPool(30, 5);
    // Copied before Build takes tiles, so both builders start from the same 30 tiles. 19 are laid
    // and 11 remain.
    CTilePool expectedPool = pool;
    const uint32_t before = random.State();
    Build(pool, 19, 0, 6, 20);

    WorldState expected;
    expected.mainBoard.SetSizeType(6);
    expected.mainBoard.Clear();
    CRecordingSteps expectedSteps;
    // The reference build shares random with the first one, so the state check at the end shows
    // that neither of them drew a number.
    BuildContext context{expected, random, expectedSteps};
    BuildRandomTiles(context, expectedPool);

    EXPECT_EQ(world.mainBoard, expected.mainBoard);
    EXPECT_EQ(pool, expectedPool) << "the surplus stays in the pool";
    EXPECT_EQ(pool.Size(), 11);
    EXPECT_EQ(steps.count, expectedSteps.count);
    EXPECT_EQ(random.State(), before);
}

TEST_F(RiversTest, NoLandStillCutsRiversAndEndsAllSea) {
    Prepare(5);
    CTilePool pool = SeededPool(86, 3);
    // Read after SeededPool, so the draws of the shuffle are not counted as river draws.
    const uint32_t before = random.State();
    Build(pool, 0, 67, 4, 2);
    EXPECT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), 67);
    EXPECT_GT(test::DrawsBetween(before, random.State()), 0) << "rivers were cut";
}

TEST_F(RiversTest, ASeaAllowanceOfOneIsASingleEdgeHex) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Prepare(12);
        CTilePool pool = SeededPool(86, seed);
        // Six islands of at least 20 hexes call for much more sea than the single hex allowed; the
        // allowance wins. The board has 51 + 1 = 52 hexes.
        Build(pool, 51, 1, 6, 20);
        std::vector<HexPosition> seas;
        world.mainBoard.ForEachHex([&](int x, int y) {
            if (world.mainBoard.Terrain(x, y) == TerrainKind::Sea)
                seas.push_back({x, y});
        });
        ASSERT_EQ(seas.size(), 1u) << seed;
        int offBoard = 0;
        for (int d = 0; d < 6; ++d) {
            // Counts the neighbours that fall off the board. An inner hex has none, so a sum above
            // 0 means an edge hex.
            offBoard +=
                world.mainBoard.IsOnBoard(seas[0].x + kDirectionDx[d], seas[0].y + kDirectionDy[d])
                    ? 0
                    : 1;
        }
        EXPECT_GT(offBoard, 0) << seed << ": the river starts on the edge";
    }
}

TEST_F(RiversTest, LandStillGrowsWhenTheOnlySeaIsThePeninsulaTip) {
    // With the tip (16, 4) as the one river hex, the bank gets one tile and no
    // empty hex has two land neighbours: growth must loosen its rule, not loop.
    int tipRivers = 0;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        Prepare(13);
        CTilePool pool = SeededPool(86, seed);
        Build(pool, 52, 1);
        // Counts the seeds that reach the special case. Without the check after the loop, the test
        // could pass without ever meeting it.
        tipRivers += world.mainBoard.Terrain(16, 4) == TerrainKind::Sea ? 1 : 0;
        ASSERT_EQ(CountHexes(world.mainBoard, IsLandTerrain), 52) << seed;
        ASSERT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), 1) << seed;
    }
    EXPECT_GT(tipRivers, 0) << "no seed cut the tip; the case went untested";
}

TEST_F(RiversTest, ARiverWithNoEmptyStartCutsNothingAndDrawsNothing) {
    Prepare(6);
    // Every hex a start can land on is the ring; only the inner seven stay empty.
    world.mainBoard.ForEachHex([&](int x, int y) {
        // Two hexes in row 1, three in row 2 and two in row 3 make the inner seven; the other 12
        // become sea.
        const bool inner = (y == 1 && (x == 3 || x == 5)) || (y == 2 && x >= 2 && x <= 6) ||
                           (y == 3 && (x == 3 || x == 5));
        if (!inner)
            world.mainBoard.SetTerrain(x, y, TerrainKind::Sea);
    });
    ASSERT_EQ(CountHexes(world.mainBoard, IsEmptyTerrain), 7);
    const CWorldBoard before = world.mainBoard;
    const uint32_t state = random.State();
    int allowance = 5;
    BuildContext context = Context();
    // Giving up must leave no trace: board, allowance, generator state and step count are all
    // compared with their values before the call.
    CarveRiver(context, allowance);
    EXPECT_EQ(world.mainBoard, before);
    EXPECT_EQ(allowance, 5);
    EXPECT_EQ(random.State(), state);
    EXPECT_EQ(steps.count, 0);
}

TEST_F(RiversTest, ManyRiversOnASmallBoardEnd) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Prepare(6);
        CTilePool pool = SeededPool(86, seed);
        // With 18 of 19 hexes to be sea, the rivers soon run out of empty hexes. The test is also
        // about the build coming to an end.
        Build(pool, 1, 18, 6, 20);
        ASSERT_EQ(CountHexes(world.mainBoard, IsLandTerrain), 1) << seed;
        ASSERT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), 18) << seed;
    }
}

TEST_F(RiversTest, BanksTakeTilesInBoardOrderUntilThePoolIsEmpty) {
    Prepare(6);
    // The six neighbours of this sea are the banks. In board order they start with (3, 1), (5, 1)
    // and (2, 2), which take the three tiles, so (6, 2) gets nothing.
    world.mainBoard.SetTerrain(4, 2, TerrainKind::Sea);
    world.mainBoard.SetTerrain(8, 2, TerrainKind::Desert);  // land beside (7, 1) is no bank
    CTilePool pool;
    for (const int code : {TerrainKind::Hills, TerrainKind::Forest, TerrainKind::Fields})
        pool.PushBack(code);
    const uint32_t state = random.State();
    BuildContext context = Context();
    LineBanks(context, pool);

    EXPECT_EQ(world.mainBoard.Terrain(3, 1), TerrainKind::Hills);
    EXPECT_EQ(world.mainBoard.Terrain(5, 1), TerrainKind::Forest);
    EXPECT_EQ(world.mainBoard.Terrain(2, 2), TerrainKind::Fields);
    EXPECT_EQ(world.mainBoard.Terrain(6, 2), TerrainKind::Empty);
    // This hex comes before (2, 2) in board order, when the pool still had a tile. It stays empty
    // because it touches no sea, not because the tiles ran out.
    EXPECT_EQ(world.mainBoard.Terrain(7, 1), TerrainKind::Empty);
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(steps.count, 3);
    EXPECT_EQ(random.State(), state);
}

TEST_F(RiversTest, ARiverCutsFromAnEdgeAndSpendsItsAllowance) {
    for (uint32_t seed = 0; seed < 100; ++seed) {
        Prepare(5);
        random.Seed(seed);
        int allowance = 40;
        BuildContext context = Context();
        CarveRiver(context, allowance);
        const int cut = CountHexes(world.mainBoard, IsSeaTerrain);
        EXPECT_GE(cut, 1) << seed;
        // Each hex cut costs one unit of allowance and reports one step, so 7 cut hexes leave 33.
        EXPECT_EQ(allowance, 40 - cut) << seed;
        EXPECT_EQ(steps.count, cut) << seed;
    }
}

}  // namespace
}  // namespace hexwright
