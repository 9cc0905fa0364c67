#include "balance/WorldStatistics.h"

#include <gtest/gtest.h>

#include "BalanceBoards.h"

namespace hexwright {
namespace {

using test::SeaBoardWith;

TEST(WorldStatisticsTest, PipsFollowTheDotsOnEachChip) {
    const int expected[13] = {0, 0, 1, 2, 3, 4, 5, 0, 5, 4, 3, 2, 1};
    for (int number = 0; number <= 12; ++number)
        EXPECT_EQ(ChipPips(number), expected[number]) << number;
    EXPECT_EQ(ChipPips(-3), 0);
    EXPECT_EQ(ChipPips(13), 0);
}

TEST(WorldStatisticsTest, ResourcesCountHexesChipsPipsAndRedButNotTheDesert) {
    const CWorldBoard board = SeaBoardWith({
        {2, 0, Pasture, 6},
        {6, 0, Pasture, 0},  // a pasture without chip still counts as a hex
        {1, 3, Mountains, 11},
        {4, 2, Desert, 0},
        {7, 3, Goldmine, 8},
        {3, 3, Fields, 4},
        {5, 3, Fields, 10},
    });
    const WorldStatistics statistics = ComputeWorldStatistics(board);
    EXPECT_EQ(statistics.resources[SheepResource], (ResourceFigures{2, 1, 5, 1}));
    EXPECT_EQ(statistics.resources[OreResource], (ResourceFigures{1, 1, 2, 0}));
    EXPECT_EQ(statistics.resources[WoodResource], (ResourceFigures{}));
    EXPECT_EQ(statistics.resources[ClayResource], (ResourceFigures{}));
    EXPECT_EQ(statistics.resources[WheatResource], (ResourceFigures{2, 2, 6, 0}));
    EXPECT_EQ(statistics.resources[GoldResource], (ResourceFigures{1, 1, 5, 1}));
    // Sheep 5, ore 2, wheat 6; absent wood and clay and the gold do not count.
    EXPECT_EQ(statistics.pipSpread, 4);
    EXPECT_EQ(statistics.largestGroup[WheatResource], 2);
    EXPECT_EQ(statistics.largestGroup[SheepResource], 1);
    EXPECT_EQ(statistics.largestGroup[WoodResource], 0);
}

TEST(WorldStatisticsTest, PipSpreadNeedsTwoResourcesPresent) {
    EXPECT_EQ(ComputeWorldStatistics(SeaBoardWith({{2, 2, Pasture, 6}})).pipSpread, 0);
    // A chipless resource is present with 0 pips.
    EXPECT_EQ(
        ComputeWorldStatistics(SeaBoardWith({{2, 2, Pasture, 6}, {6, 2, Hills, 0}})).pipSpread, 5);
}

TEST(WorldStatisticsTest, CornerOnTheBoardEdgeCountsOffBoardHexesAsNothing) {
    // (2, 0) is the top-left hex: three of its corners touch positions off the board.
    const WorldStatistics statistics = ComputeWorldStatistics(SeaBoardWith({{2, 0, Hills, 8}}));
    EXPECT_EQ(statistics.maxCornerPips, 5);
    ASSERT_EQ(statistics.bestCornerCount, WorldStatistics::kBestCornerCount);
    for (const BoardCorner& corner : statistics.bestCorners) {
        EXPECT_EQ(corner.pips, 5);
        EXPECT_EQ(corner.hexes[0], (HexPosition{2, 0}));
    }
    EXPECT_EQ(ComputeWorldStatistics(SeaBoardWith({})).maxCornerPips, 0);
    EXPECT_EQ(ComputeWorldStatistics(SeaBoardWith({})).bestCornerCount, 0);
}

TEST(WorldStatisticsTest, EachCornerIsCountedOnceAndTheBestComeFirst) {
    // Three hexes around one corner, plus a neighbour of the first.
    const WorldStatistics statistics = ComputeWorldStatistics(SeaBoardWith({
        {4, 2, Pasture, 6},
        {5, 1, Forest, 9},
        {6, 2, Hills, 3},
        {3, 3, Fields, 2},
    }));
    EXPECT_EQ(statistics.maxCornerPips, 11);
    ASSERT_EQ(statistics.bestCornerCount, 5);
    const BoardCorner& best = statistics.bestCorners[0];
    EXPECT_EQ(best.pips, 11);
    EXPECT_EQ(best.hexes[0], (HexPosition{5, 1}));  // the first land hex in board order
    // Counted from each of its hexes, the 11 would fill the list three times.
    const int values[5] = {11, 9, 7, 6, 6};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(statistics.bestCorners[i].pips, values[i]) << i;
}

TEST(WorldStatisticsTest, NeighbourPairsAreCountedOncePerPair) {
    struct Case {
        int first;
        int second;
        NeighbourPairs expected;
    };
    const Case cases[] = {
        {6, 8, {1, 0, 0}},  {8, 8, {1, 1, 0}},   {5, 5, {0, 1, 0}},
        {2, 12, {0, 0, 1}}, {12, 12, {0, 1, 0}}, {6, 5, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CWorldBoard board =
            SeaBoardWith({{4, 2, Pasture, c.first}, {6, 2, Mountains, c.second}});
        EXPECT_EQ(ComputeWorldStatistics(board).neighbours, c.expected)
            << c.first << " next to " << c.second;
        // The same pair two hexes apart is no pair at all.
        const CWorldBoard apart =
            SeaBoardWith({{2, 2, Pasture, c.first}, {6, 2, Mountains, c.second}});
        EXPECT_EQ(ComputeWorldStatistics(apart).neighbours, NeighbourPairs{});
    }
}

TEST(WorldStatisticsTest, LargestGroupFollowsNeighboursOfOneTerrain) {
    const WorldStatistics statistics = ComputeWorldStatistics(SeaBoardWith({
        {0, 2, Forest, 0},
        {1, 3, Forest, 0},  // south-east of (0, 2)
        {2, 4, Forest, 0},
        {6, 2, Forest, 0},  // apart
        {3, 3, Pasture, 0},
        {4, 2, Mountains, 0},
        {5, 3, Mountains, 0},
    }));
    EXPECT_EQ(statistics.largestGroup[WoodResource], 3);
    EXPECT_EQ(statistics.largestGroup[SheepResource], 1);
    EXPECT_EQ(statistics.largestGroup[OreResource], 2);
    EXPECT_EQ(statistics.LargestGroupOfAll(), 3);
}

TEST(WorldStatisticsTest, UnfairHarbourIsAResourcePortOnItsOwnRedLand) {
    // The port in the frame at (-1, 1) faces East: it serves (1, 1) and the
    // flanks (0, 0) (off the board) and (0, 2).
    struct Case {
        int kind;
        int terrain;
        int number;
        bool unfair;
    };
    const Case cases[] = {
        {Sheep, Pasture, 8, true}, {Sheep, Pasture, 6, true},    {Sheep, Pasture, 5, false},
        {Wood, Pasture, 8, false}, {Generic, Pasture, 8, false}, {Ore, Mountains, 6, true},
        {Wheat, Fields, 8, true},
    };
    for (const Case& c : cases) {
        for (const HexPosition land : {HexPosition{1, 1}, HexPosition{0, 2}}) {
            const CWorldBoard board =
                SeaBoardWith({{land.x, land.y, c.terrain, c.number}}, {{-1, 1, c.kind, East}});
            const WorldStatistics statistics = ComputeWorldStatistics(board);
            EXPECT_EQ(statistics.unfairHarbours, c.unfair ? 1 : 0)
                << "port " << c.kind << " terrain " << c.terrain << " chip " << c.number;
            if (c.unfair) {
                EXPECT_EQ(statistics.unfairHarbourPositions[0], (HexPosition{-1, 1}));
            }
        }
    }
    // Facing away, the same port serves other land.
    const CWorldBoard away = SeaBoardWith({{1, 1, Pasture, 8}}, {{-1, 1, Sheep, West}});
    EXPECT_EQ(ComputeWorldStatistics(away).unfairHarbours, 0);
}

TEST(WorldStatisticsTest, PortsAreFoundOnEveryRowOfTheFrame) {
    // Top frame row y = -1 and bottom row y = 5, facing the land below and
    // above; the outermost columns facing out look at nothing.
    const CWorldBoard board =
        SeaBoardWith({{2, 0, Hills, 6}, {4, 4, Fields, 8}}, {{3, -1, Clay, SouthWest},
                                                             {5, 5, Wheat, NorthWest},
                                                             {-2, 2, Sheep, West},
                                                             {10, 2, Sheep, East}});
    const WorldStatistics statistics = ComputeWorldStatistics(board);
    ASSERT_EQ(statistics.unfairHarbours, 2);
    EXPECT_EQ(statistics.unfairHarbourPositions[0], (HexPosition{3, -1}));
    EXPECT_EQ(statistics.unfairHarbourPositions[1], (HexPosition{5, 5}));
}

TEST(WorldStatisticsTest, StrayChipsAreChipsOnHexesNoBuildGivesOne) {
    CWorldBoard board = SeaBoardWith({
        {2, 0, Pasture, 6},
        {4, 0, Goldmine, 9},
        {6, 0, Sea, 5},
        {4, 2, Desert, 8},
    });
    EXPECT_EQ(StrayChipCount(board), 2);
    board.SetTerrain(2, 2, Empty);
    board.SetNumber(2, 2, 3);
    EXPECT_EQ(StrayChipCount(board), 3);
    EXPECT_EQ(StrayChipCount(SeaBoardWith({{2, 0, Forest, 4}, {4, 2, Desert, 0}})), 0);
}

}  // namespace
}  // namespace hexwright
