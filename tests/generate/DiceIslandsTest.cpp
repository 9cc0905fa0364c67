/*
 * Checks how the dice island build fills a board and how an island is dropped onto it. Build tests
 * size the boards with Prepare, run Build, then read the world, the pool, the step count and the
 * generator state. Islands are laid out on a work board and dropped onto the main board, as low
 * and then as far left as they fit. Drop tests call DropIsland directly in both ShortCuts modes,
 * and the last one holds the mask search to the board-by-board search.
 */
#include "generate/DiceIslands.h"
#include "generate/IslandDrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../balance/BalanceBoards.h"
#include "BuildProbes.h"
#include "SizeSeedSweep.h"
#include "TestJobs.h"
#include "builder/BuildOrder.h"

namespace hexwright {
namespace {

using test::CountHexes;
using test::CRecordingSteps;
using test::CyclingLandPool;
using test::IsEmptyTerrain;
using test::IsLandTerrain;
using test::IsSeaTerrain;
using test::SizedBoard;

// Default dice for BuildDiceIslands. The fields stand in argument order and tests fill them by
// position, as in {1, 6, 4, 0, 4, 0}. With initialExtraDie at 0 that die is not rolled and costs
// no draw.
struct IslandDice {
    int initialCount = 2;
    int initialDie = 6;
    int initialExtraDie = 4;
    int initialBonus = 2;
    int remainingDie = 4;
    int remainingBonus = 1;
};

class DiceIslandsTest : public ::testing::Test {
protected:
    // Sizes both boards the way the build command does.
    void Prepare(int sizeType) {
        world = WorldState();
        PrepareBoards(world, sizeType);
        world.islandWorkBoard.Clear();
    }

    // The build takes tiles out of the caller's pool, so tests can read what is left of it. Draws
    // go on from wherever random stands.
    void Build(CTilePool& pool, int landTiles, int seaTiles, const IslandDice& dice = {}) {
        BuildContext context{world, random, steps};
        BuildDiceIslands(context, pool, landTiles, seaTiles, dice.initialCount, dice.initialDie,
                         dice.initialExtraDie, dice.initialBonus, dice.remainingDie,
                         dice.remainingBonus);
    }

    WorldState world;
    CRandomGenerator random{4242};
    CRecordingSteps steps;
};

// Dice settings that vary with the seed over every combo entry.
IslandDice DiceFor(uint32_t seed) {
    static const int kInitialDice[] = {2, 4, 6, 8, 10, 12, 20};
    static const int kExtraDice[] = {0, 2, 4, 6, 8, 10, 12, 20};
    IslandDice dice;
    // Seed 9, for instance, gives an initial count of 4, dice of 6 and 2 with bonus 9, then a
    // remaining die of 4 with bonus 3.
    dice.initialCount = 1 + static_cast<int>(seed % 6);
    dice.initialDie = kInitialDice[seed % 7];
    dice.initialExtraDie = kExtraDice[seed % 8];
    dice.initialBonus = static_cast<int>(seed % 11);
    dice.remainingDie = 2 + 2 * static_cast<int>(seed % 4);
    dice.remainingBonus = static_cast<int>(seed % 6);
    return dice;
}

TEST_F(DiceIslandsTest, EverySizeLaysTheAskedLandAndSeaAndIsReproducible) {
    test::ForEachSizeAndSeed(200, [&](int sizeType, uint32_t seed) {
        const int landTiles = test::SweepLandTiles(sizeType, seed);
        const int seaTiles = HexCountForSize(sizeType) - landTiles;
        const int poolSize = test::SweepPoolSize(landTiles, seed);
        const IslandDice dice = DiceFor(seed);
        const std::string where = test::RunName(sizeType, seed, landTiles);

        Prepare(sizeType);
        CTilePool pool = CyclingLandPool(poolSize);
        random.Seed(seed);
        pool.Shuffle(random);
        steps.count = 0;
        Build(pool, landTiles, seaTiles, dice);

        // A pool smaller than the land asked lays fewer tiles. The hexes it cannot cover stay
        // Empty instead of turning to sea, so the sea count is exact either way.
        const int land = std::min(poolSize, landTiles);
        EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), land) << where;
        EXPECT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), seaTiles) << where;
        EXPECT_EQ(CountHexes(world.mainBoard, IsEmptyTerrain), landTiles - land) << where;
        EXPECT_TRUE(pool.IsEmpty()) << where;
        EXPECT_EQ(world.viewMode, BoardViewMode::Board) << where;

        // Leaves this size and seed only; the sweep goes on. One seed in ten is built a second
        // time.
        if (seed % 10 != 0)
            return;
        const WorldState first = world;
        const int firstSteps = steps.count;
        const uint32_t firstState = random.State();
        Prepare(sizeType);
        // Seeding and shuffling must come in the same order as before, since the shuffle draws
        // from the generator that the build goes on with.
        pool = CyclingLandPool(poolSize);
        random.Seed(seed);
        pool.Shuffle(random);
        steps.count = 0;
        Build(pool, landTiles, seaTiles, dice);
        EXPECT_EQ(world.mainBoard, first.mainBoard) << where << ": not reproducible";
        EXPECT_EQ(world.islandWorkBoard, first.islandWorkBoard) << where;
        EXPECT_EQ(steps.count, firstSteps) << where;
        EXPECT_EQ(random.State(), firstState) << where;
    });
}

TEST_F(DiceIslandsTest, OneTileWorldCostsOnlyTheSizeRollAndDropsBottomLeft) {
    struct Case {
        int extraDie;
        int draws;
    };
    for (const Case c : {Case{0, 1}, Case{4, 2}}) {
        Prepare(6);
        steps.count = 0;
        CTilePool pool = CyclingLandPool(5);
        const uint32_t before = random.State();
        // With a single tile to lay, nothing is left to chance after the size roll: the tile goes
        // on the work board's centre and the drop draws nothing. Hence 1 draw for the one die, and
        // 2 when the extra die is rolled too.
        Build(pool, 1, 18, {1, 6, c.extraDie, 0, 4, 0});

        EXPECT_EQ(test::DrawsBetween(before, random.State()), c.draws) << c.extraDie;
        EXPECT_EQ(world.islandWorkBoard.Terrain(9, 3), TerrainKind::Pasture)
            << "first tile on the centre";
        EXPECT_EQ(world.mainBoard.Terrain(2, 4), TerrainKind::Pasture)
            << "lowest row, leftmost hex";
        // Preview, tile, back to the board, 3 coast hexes, 15 hexes of final sea.
        EXPECT_EQ(steps.count, 21);
        // These are the coast of (2, 4), whose other three neighbours lie off the hexagon. With
        // the 15 hexes of final sea they make up the 18 asked.
        EXPECT_EQ(world.mainBoard.Terrain(4, 4), TerrainKind::Sea);
        EXPECT_EQ(world.mainBoard.Terrain(1, 3), TerrainKind::Sea);
        EXPECT_EQ(world.mainBoard.Terrain(3, 3), TerrainKind::Sea);
    }
}

TEST_F(DiceIslandsTest, NoLandMakesEveryHexSeaTopRowFirstWithoutDrawing) {
    Prepare(6);
    std::vector<HexPosition> order;
    // Must follow Prepare: the recorder copies the board when it is made and reports the first
    // changes against that copy.
    steps = test::RecordingChangedHexes(world.mainBoard, order);
    CTilePool pool = CyclingLandPool(20);
    const uint32_t before = random.State();
    Build(pool, 0, 19);

    EXPECT_EQ(random.State(), before);
    EXPECT_EQ(CountHexes(world.mainBoard, IsSeaTerrain), 19);
    std::vector<HexPosition> boardOrder;
    world.mainBoard.ForEachHex([&](int x, int y) { boardOrder.push_back({x, y}); });
    EXPECT_EQ(order, boardOrder);
}

TEST_F(DiceIslandsTest, NoSeaFillsTheBoardWithIslands) {
    Prepare(13);
    CTilePool pool = CyclingLandPool(86);
    // All 53 hexes are asked as land, so the gaps between islands must be filled as well. The 33
    // codes beyond those 53 are discarded, which is why the pool ends empty.
    Build(pool, 53, 0);
    EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), 53);
    EXPECT_EQ(pool.Size(), 0);
}

TEST_F(DiceIslandsTest, MoreLandThanTheBoardHoldsStillEnds) {
    // Inconsistent counts leave tiles that fit nowhere; the build must give up
    // on them instead of retrying one-tile islands for ever.
    Prepare(6);
    CTilePool pool = CyclingLandPool(40);
    Build(pool, 30, 0);
    EXPECT_EQ(CountHexes(world.mainBoard, IsLandTerrain), 19);
    // The 30 asked less the 19 laid. The 10 codes beyond the 30 asked are gone too, or 21 would
    // remain.
    EXPECT_EQ(pool.Size(), 11);
    EXPECT_EQ(world.viewMode, BoardViewMode::Board);
}

// Each case holds for the mask search and for the drop as the rules tell it.
class IslandDropTest : public ::testing::TestWithParam<ShortCuts> {
protected:
    static bool Drop(const CWorldBoard& island, CWorldBoard& target) {
        return DropIsland(island, target, GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(BothWays, IslandDropTest,
                         ::testing::Values(ShortCuts::Take, ShortCuts::Literal));

TEST_P(IslandDropTest, SingleTileDropsToTheLowestRowAtItsLeftmostHex) {
    struct Case {
        int targetType;
        int islandType;
        HexPosition expected;
    };
    // The expected hex follows from the target's shape, not from the island's board: the bottom
    // row of the size 6 hexagon starts at x = 2, that of size 5 at x = 0.
    for (const Case c :
         {Case{13, BoardSizeType::FullGrid, {4, 8}}, Case{5, 5, {0, 6}}, Case{6, 5, {2, 4}}}) {
        CWorldBoard island = SizedBoard(c.islandType);
        const HexPosition centre = island.CentreHex();
        island.SetTerrain(centre.x, centre.y, TerrainKind::Hills);
        CWorldBoard target = SizedBoard(c.targetType);
        ASSERT_TRUE(Drop(island, target)) << c.targetType;
        EXPECT_EQ(target.Terrain(c.expected.x, c.expected.y), TerrainKind::Hills) << c.targetType;
        EXPECT_EQ(CountHexes(target, IsLandTerrain), 1);
    }
}

TEST_P(IslandDropTest, ALineLiesFlatOnTheBottomRow) {
    CWorldBoard island = SizedBoard(5);
    island.SetTerrain(9, 3, TerrainKind::Forest);
    island.SetTerrain(7, 3, TerrainKind::Fields);
    island.SetTerrain(11, 3, TerrainKind::Pasture);
    CWorldBoard target = SizedBoard(5);
    ASSERT_TRUE(Drop(island, target));
    // Fields, Forest, Pasture from left to right is the order on the island, so it was laid
    // unturned. After a half turn it would lie just as flat, but reversed.
    EXPECT_EQ(target.Terrain(0, 6), TerrainKind::Fields);
    EXPECT_EQ(target.Terrain(2, 6), TerrainKind::Forest);
    EXPECT_EQ(target.Terrain(4, 6), TerrainKind::Pasture);
}

TEST_P(IslandDropTest, ItFitsOnlyWhereTheTurnsAllowAndElseChangesNothing) {
    // Two single holes far apart: a two-tile island fits nowhere.
    CWorldBoard target = test::FilledBoard(6, TerrainKind::Sea);
    target.SetTerrain(2, 0, TerrainKind::Empty);
    target.SetTerrain(6, 4, TerrainKind::Empty);
    CWorldBoard island = SizedBoard(5);
    island.SetTerrain(9, 3, TerrainKind::Forest);
    island.SetTerrain(10, 2, TerrainKind::Hills);
    const CWorldBoard before = target;
    EXPECT_FALSE(Drop(island, target));
    EXPECT_EQ(target, before);

    // A hole of two hexes running down to the right: found by turning the island.
    target.SetTerrain(7, 1, TerrainKind::Empty);
    // With (7, 1) this makes the only pair of touching holes. The island's two tiles are (2, 0)
    // apart, which one sixth clockwise turns into (1, 1).
    target.SetTerrain(8, 2, TerrainKind::Empty);
    island = SizedBoard(5);
    island.SetTerrain(9, 3, TerrainKind::Forest);
    island.SetTerrain(11, 3, TerrainKind::Hills);
    ASSERT_TRUE(Drop(island, target));
    // Which tile fills which hole is left open, because a turn by one sixth and a turn by four
    // sixths cover the same two hexes.
    EXPECT_TRUE(IsLand(target.Terrain(7, 1)));
    EXPECT_TRUE(IsLand(target.Terrain(8, 2)));
}

TEST_P(IslandDropTest, AnIslandWithoutTilesIsNotDropped) {
    CWorldBoard target = SizedBoard(5);
    const CWorldBoard before = target;
    // An island without tiles clashes with nothing, so the refusal cannot come from a failed fit;
    // it is a rule of its own.
    EXPECT_FALSE(Drop(SizedBoard(5), target));
    EXPECT_EQ(target, before);
}

// The builder drops islands only by the mask search: the island work board of
// every size type takes it whatever terrain it holds; a hexagon, an even
// rectangle or a chip does not.
TEST(IslandDropTwinsTest, TheIslandWorkBoardOfEverySizeTypeTakesTheMaskSearch) {
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        CWorldBoard island = SizedBoard(IslandWorkSizeType(sizeType));
        // On a hex x + y is even, so the remainder runs 0, 2, 4, 6, 8, 1, 3 and so on, which gives
        // terrain codes from -1 to 7.
        island.ForEachHex([&](int x, int y) { island.SetTerrain(x, y, (x + y) % 9 - 1); });
        EXPECT_TRUE(IsMaskDroppable(island)) << sizeType;
    }
    CWorldBoard withChip = SizedBoard(5);
    withChip.SetNumber(9, 3, 5);
    for (const CWorldBoard& island : {SizedBoard(6), SizedBoard(7), withChip})
        EXPECT_FALSE(IsMaskDroppable(island)) << island.sizeType;
}

// Random islands dropped onto random part-filled boards of every size: the row
// mask search must pick what the board-by-board search picks.
TEST(IslandDropTwinsTest, MaskSearchPlacesAsTheBoardByBoardSearch) {
    CRandomGenerator random(77);
    int dropped = 0, refused = 0;
    for (int targetType = 0; targetType < kSizeTypeCount; ++targetType) {
        for (const int islandType : {int{BoardSizeType::FullGrid}, 5, 0}) {
            for (int round = 0; round < 12; ++round) {
                CWorldBoard target = SizedBoard(targetType);
                // Rises from 30 in the first round to 96 in the last, so the targets go from
                // crowded to nearly bare.
                const int emptyShare = 30 + 6 * round;
                target.ForEachHex([&](int x, int y) {
                    if (random.RandomBelow(100) >= emptyShare)
                        target.SetTerrain(x, y, random.RandomBelow(8));
                });
                CWorldBoard island = SizedBoard(islandType);
                const HexPosition centre = island.CentreHex();
                HexPosition at = centre;
                // A walk of 1 to 14 steps from the centre, which it returns to on leaving the
                // board, so the tiles stay connected. A hex stepped on twice only changes its
                // kind, so an island may have fewer tiles than steps.
                for (int tiles = 1 + random.RandomBelow(14); tiles > 0; --tiles) {
                    island.SetTerrain(at.x, at.y, 1 + random.RandomBelow(7));
                    StepInDirection(at.x, at.y, random.RandomBelow(6));
                    if (!island.IsOnBoard(at.x, at.y))
                        at = centre;
                }
                // Copied before either search runs, since a successful drop changes the board it
                // is given.
                CWorldBoard byBoards = target;
                const bool placed = DropIslandByBoardShifts(island, byBoards);
                EXPECT_EQ(DropIsland(island, target, ShortCuts::Take), placed)
                    << "target " << targetType << ", island " << islandType << ", round " << round;
                EXPECT_EQ(target, byBoards)
                    << "target " << targetType << ", island " << islandType << ", round " << round;
                (placed ? dropped : refused) += 1;
            }
        }
    }
    // Both outcomes must turn up often enough; otherwise the searches could agree merely because
    // every island fitted, or none did.
    EXPECT_GT(dropped, 100);
    EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace hexwright
