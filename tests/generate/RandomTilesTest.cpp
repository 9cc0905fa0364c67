/*
 * Tests for BuildRandomTiles, run on a 19-hex board except in the last test, which walks the size
 * types. The fixture clears the board, Build hands world, random and steps to the code under test,
 * and the tests then read the board, what is left of the pool and the step count. Tiles leave the
 * pool from the front and go onto the board from the bottom row up. Build changes both world and
 * the pool passed in, so a test that needs the starting values must copy them first.
 */
#include "generate/RandomTiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "BuildProbes.h"
#include "TestJobs.h"

namespace hexwright {
namespace {

using test::CountHexes;
using test::CRecordingSteps;
using test::IsEmptyTerrain;
using test::IsLandTerrain;
using test::IsSeaTerrain;

class RandomTilesTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(6); }

    void Prepare(int sizeType) {
        world.mainBoard.SetSizeType(sizeType);
        world.mainBoard.Clear();
    }

    void Build(CTilePool& pool) {
        BuildContext context{world, random, steps};
        BuildRandomTiles(context, pool);
    }

    WorldState world;
    CRandomGenerator random{77};
    CRecordingSteps steps;
};

TEST_F(RandomTilesTest, LaysThePoolBottomUpOneStepPerHex) {
    std::vector<HexPosition> order;
    // The recorder has to be in place before Build, or the changed hexes would go unrecorded.
    steps = test::RecordingChangedHexes(world.mainBoard, order);
    CTilePool pool = test::CyclingLandPool(19);
    Build(pool);

    EXPECT_EQ(steps.count, 19);
    ASSERT_EQ(order.size(), 19u);
    EXPECT_EQ(order.front(), (HexPosition{2, 4}));
    EXPECT_EQ(order.back(), (HexPosition{6, 0}));
    std::vector<HexPosition> bottomUp;
    world.mainBoard.ForEachHexBottomUp([&](int x, int y) { bottomUp.push_back({x, y}); });
    EXPECT_EQ(order, bottomUp);
    EXPECT_EQ(world.mainBoard.Terrain(2, 4), 1);
    // The last of the 19 tiles has index 18, and the pool repeats the codes 1 to 7, so this hex
    // gets 1 + 4 = 5.
    EXPECT_EQ(world.mainBoard.Terrain(6, 0), 1 + 18 % 7);
    EXPECT_TRUE(pool.IsEmpty());
}

TEST_F(RandomTilesTest, DrawsNoRandomNumbers) {
    CTilePool pool;
    pool.AppendCopies(19, TerrainKind::Forest);
    const uint32_t before = random.State();
    Build(pool);
    EXPECT_EQ(random.State(), before);
}

TEST_F(RandomTilesTest, SurplusStaysInThePoolInOrder) {
    CTilePool pool;
    pool.AppendCopies(19, TerrainKind::Sea);
    for (int code : {3, 5, 7})
        pool.PushBack(code);
    // 22 tiles meet 19 hexes: the seas go first, and the three codes behind them move up to index
    // 0.
    Build(pool);
    ASSERT_EQ(pool.Size(), 3);
    EXPECT_EQ(pool.At(0), 3);
    EXPECT_EQ(pool.At(1), 5);
    EXPECT_EQ(pool.At(2), 7);
}

TEST_F(RandomTilesTest, CodesOutsideTheTerrainRangeLeaveTheHexAlone) {
    CTilePool pool;
    pool.AppendCopies(19, TerrainKind::Hills);
    // Index 0 belongs to (2, 4) and index 1 to (4, 4). Both codes are used up without changing
    // their hex and still count as steps, so 17 of the 19 hexes become land.
    pool.SetAt(0, 8);
    pool.SetAt(1, -2);
    Build(pool);
    EXPECT_EQ(world.mainBoard.Terrain(2, 4), TerrainKind::Empty);
    EXPECT_EQ(world.mainBoard.Terrain(4, 4), TerrainKind::Empty);
    EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), 17);
    EXPECT_EQ(steps.count, 19);
}

TEST_F(RandomTilesTest, ShortPoolLeavesTheRemainingHexesAsTheyWere) {
    CTilePool pool;
    pool.AppendCopies(5, TerrainKind::Pasture);
    Build(pool);
    EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), 5);
    EXPECT_EQ(CountHexes(world.mainBoard, IsEmptyTerrain), 14);
    // The count stays at one step per hex even where the pool had no tile left to lay.
    EXPECT_EQ(steps.count, 19);
}

TEST_F(RandomTilesTest, PreparedPoolGivesTheAskedSplit) {
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        const int hexes = HexCountForSize(sizeType);
        for (int landTiles : {0, hexes / 3, hexes}) {
            CRandomGenerator interface(static_cast<uint32_t>(sizeType * 100 + landTiles));
            // Prepare is not called in this loop, so MakeJob has to leave the board at sizeType
            // for the counts below to hold.
            const CBuildJob job = test::MakeJob(
                world, interface,
                {.sizeType = sizeType, .method = BuildMethod::RandomTiles, .landTiles = landTiles});
            // The job's pool holds sea tiles as well, one entry per hex: 19 hexes with 6 land
            // asked means 13 seas. Build drains this copy, as job is const.
            CTilePool pool = job.landPool;
            Build(pool);
            EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), landTiles);
            EXPECT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), hexes - landTiles);
            EXPECT_EQ(CountHexes(world.mainBoard, IsEmptyTerrain), 0);
            EXPECT_TRUE(pool.IsEmpty());
        }
    }
}

}  // namespace
}  // namespace hexwright
