#include "balance/WorldStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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
        {2, 0, TerrainKind::Pasture, 6},
        {6, 0, TerrainKind::Pasture, 0},  // a pasture without chip still counts as a hex
        {1, 3, TerrainKind::Mountains, 11},
        {4, 2, TerrainKind::Desert, 0},
        {7, 3, TerrainKind::Goldmine, 8},
        {3, 3, TerrainKind::Fields, 4},
        {5, 3, TerrainKind::Fields, 10},
    });
    const WorldStatistics statistics = ComputeWorldStatistics(board);
    EXPECT_EQ(statistics.resources[ResourceIndex::SheepResource], (ResourceFigures{2, 1, 5, 1}));
    EXPECT_EQ(statistics.resources[ResourceIndex::OreResource], (ResourceFigures{1, 1, 2, 0}));
    EXPECT_EQ(statistics.resources[ResourceIndex::WoodResource], (ResourceFigures{}));
    EXPECT_EQ(statistics.resources[ResourceIndex::ClayResource], (ResourceFigures{}));
    EXPECT_EQ(statistics.resources[ResourceIndex::WheatResource], (ResourceFigures{2, 2, 6, 0}));
    EXPECT_EQ(statistics.resources[ResourceIndex::GoldResource], (ResourceFigures{1, 1, 5, 1}));
    // Sheep 5, ore 2, wheat 6; absent wood and clay and the gold do not count.
    EXPECT_EQ(statistics.pipSpread, 4);
    EXPECT_EQ(statistics.largestGroup[ResourceIndex::WheatResource], 2);
    EXPECT_EQ(statistics.largestGroup[ResourceIndex::SheepResource], 1);
    EXPECT_EQ(statistics.largestGroup[ResourceIndex::WoodResource], 0);
}

TEST(WorldStatisticsTest, PipSpreadNeedsTwoResourcesPresent) {
    EXPECT_EQ(ComputeWorldStatistics(SeaBoardWith({{2, 2, TerrainKind::Pasture, 6}})).pipSpread, 0);
    // A chipless resource is present with 0 pips.
    EXPECT_EQ(ComputeWorldStatistics(
                  SeaBoardWith({{2, 2, TerrainKind::Pasture, 6}, {6, 2, TerrainKind::Hills, 0}}))
                  .pipSpread,
              5);
}

TEST(WorldStatisticsTest, CornerOnTheBoardEdgeCountsOffBoardHexesAsNothing) {
    // (2, 0) is the top-left hex: three of its corners touch positions off the board.
    const WorldStatistics statistics =
        ComputeWorldStatistics(SeaBoardWith({{2, 0, TerrainKind::Hills, 8}}));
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
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Forest, 9},
        {6, 2, TerrainKind::Hills, 3},
        {3, 3, TerrainKind::Fields, 2},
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

// A corner's hexes sorted by row, then column, so corners compare whatever
// hex they were counted from.
std::vector<std::pair<int, int>> RowsThenColumns(const BoardCorner& corner) {
    std::vector<std::pair<int, int>> hexes;
    for (const HexPosition hex : corner.hexes)
        hexes.emplace_back(hex.y, hex.x);
    std::sort(hexes.begin(), hexes.end());
    return hexes;
}

TEST(WorldStatisticsTest, SeatsTakeTheBestFreeCornersInSnakeOrder) {
    // Three land hexes in a row: two 10-corners between the first two, two
    // 9-corners between the last two, single-hex corners of 5, 5 and 4.
    const CWorldBoard board = SeaBoardWith({{2, 2, TerrainKind::Pasture, 6},
                                            {4, 2, TerrainKind::Forest, 8},
                                            {6, 2, TerrainKind::Hills, 5}});
    const WorldStatistics two = ComputeWorldStatistics(board, 2);
    ASSERT_EQ(two.seatCount, 2);
    using Hexes = std::vector<std::pair<int, int>>;
    // Seat 1: the upper 10 (its hexes come first); that rules out the lower 10.
    // Seat 2: the upper 9, then, on the way back, the first 5 in row order.
    // Seat 1 last: the next free 5, since the corners beside a taken one are not free.
    const struct {
        int seat;
        int corner;
        int pips;
        Hexes hexes;
    } picks[] = {
        {0, 0, 10, {{1, 3}, {2, 2}, {2, 4}}},
        {1, 0, 9, {{1, 5}, {2, 4}, {2, 6}}},
        {1, 1, 5, {{1, 1}, {2, 0}, {2, 2}}},
        {0, 1, 5, {{2, 2}, {3, 1}, {3, 3}}},
    };
    for (const auto& pick : picks) {
        const Seat& seat = two.seats[pick.seat];
        ASSERT_EQ(seat.cornerCount, 2);
        EXPECT_EQ(seat.corners[pick.corner].pips, pick.pips) << pick.seat << " " << pick.corner;
        EXPECT_EQ(RowsThenColumns(seat.corners[pick.corner]), pick.hexes)
            << pick.seat << " " << pick.corner;
    }
    EXPECT_EQ(two.seats[0].pips, 15);
    EXPECT_EQ(two.seats[1].pips, 14);
    EXPECT_EQ(two.seatSpread, 1);
}

TEST(WorldStatisticsTest, TiesGoToTheCornerTouchingMoreResources) {
    // Four corners of 7: two beside a second pasture (one resource), which
    // come first in row order, and two beside a forest (two resources).
    const CWorldBoard board = SeaBoardWith({
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Pasture, 3},
        {3, 3, TerrainKind::Forest, 3},
    });
    const WorldStatistics statistics = ComputeWorldStatistics(board, 2);
    EXPECT_EQ(statistics.seats[0].corners[0].pips, 7);
    EXPECT_EQ(RowsThenColumns(statistics.seats[0].corners[0]),
              (std::vector<std::pair<int, int>>{{2, 2}, {2, 4}, {3, 3}}));
}

TEST(WorldStatisticsTest, SeatCountFollowsTheBoardUnlessGiven) {
    CWorldBoard board = SeaBoardWith({{4, 2, TerrainKind::Pasture, 6}});
    EXPECT_EQ(ComputeWorldStatistics(board).seatCount, 4);
    EXPECT_EQ(ComputeWorldStatistics(board, 3).seatCount, 3);
    // A lone hex has six corners, all beside each other in pairs: three seats
    // get one, the rest none, and count 0.
    const WorldStatistics crowded = ComputeWorldStatistics(board, 8);
    EXPECT_EQ(crowded.seatCount, 8);
    EXPECT_EQ(crowded.seats[0].cornerCount, 1);
    EXPECT_EQ(crowded.seats[7].cornerCount, 0);
    EXPECT_EQ(crowded.seatSpread, 5);
    for (const int sixPlayerSize : {3, 4, 5, 7, 11, 12, 13})
        EXPECT_EQ(DefaultSeatCount(sixPlayerSize), 6) << sixPlayerSize;
    for (const int fourPlayerSize : {0, 1, 2, 6, 8, 9, 10})
        EXPECT_EQ(DefaultSeatCount(fourPlayerSize), 4) << fourPlayerSize;
}

TEST(WorldStatisticsTest, InlandCornersAndRepeatedNumbers) {
    const WorldStatistics statistics = ComputeWorldStatistics(SeaBoardWith({
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Pasture, 6},
        {6, 2, TerrainKind::Desert, 0},
        {3, 3, TerrainKind::Forest, 9},
        {5, 3, TerrainKind::Forest, 9},
        {2, 2, TerrainKind::Forest, 9},
    }));
    // Inland: {(4,2), (5,1), (6,2)} = 10, {(4,2), (6,2), (5,3)} = 9,
    // {(4,2), (3,3), (5,3)} = 13 and {(2,2), (4,2), (3,3)} = 13.
    EXPECT_EQ(statistics.inlandCorners, 4);
    EXPECT_EQ(statistics.minInlandCornerPips, 9);
    // The second 6 on pasture, the second and third 9 on forest.
    EXPECT_EQ(statistics.repeatedNumbers, 3);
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
        const CWorldBoard board = SeaBoardWith(
            {{4, 2, TerrainKind::Pasture, c.first}, {6, 2, TerrainKind::Mountains, c.second}});
        EXPECT_EQ(ComputeWorldStatistics(board).neighbours, c.expected)
            << c.first << " next to " << c.second;
        // The same pair two hexes apart is no pair at all.
        const CWorldBoard apart = SeaBoardWith(
            {{2, 2, TerrainKind::Pasture, c.first}, {6, 2, TerrainKind::Mountains, c.second}});
        EXPECT_EQ(ComputeWorldStatistics(apart).neighbours, NeighbourPairs{});
    }
}

TEST(WorldStatisticsTest, LargestGroupFollowsNeighboursOfOneTerrain) {
    const WorldStatistics statistics = ComputeWorldStatistics(SeaBoardWith({
        {0, 2, TerrainKind::Forest, 0},
        {1, 3, TerrainKind::Forest, 0},  // south-east of (0, 2)
        {2, 4, TerrainKind::Forest, 0},
        {6, 2, TerrainKind::Forest, 0},  // apart
        {3, 3, TerrainKind::Pasture, 0},
        {4, 2, TerrainKind::Mountains, 0},
        {5, 3, TerrainKind::Mountains, 0},
    }));
    EXPECT_EQ(statistics.largestGroup[ResourceIndex::WoodResource], 3);
    EXPECT_EQ(statistics.largestGroup[ResourceIndex::SheepResource], 1);
    EXPECT_EQ(statistics.largestGroup[ResourceIndex::OreResource], 2);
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
        {PortKind::Sheep, TerrainKind::Pasture, 8, true},
        {PortKind::Sheep, TerrainKind::Pasture, 6, true},
        {PortKind::Sheep, TerrainKind::Pasture, 5, false},
        {PortKind::Wood, TerrainKind::Pasture, 8, false},
        {PortKind::Generic, TerrainKind::Pasture, 8, false},
        {PortKind::Ore, TerrainKind::Mountains, 6, true},
        {PortKind::Wheat, TerrainKind::Fields, 8, true},
    };
    for (const Case& c : cases) {
        for (const HexPosition land : {HexPosition{1, 1}, HexPosition{0, 2}}) {
            const CWorldBoard board = SeaBoardWith({{land.x, land.y, c.terrain, c.number}},
                                                   {{-1, 1, c.kind, HexDirection::East}});
            const WorldStatistics statistics = ComputeWorldStatistics(board);
            EXPECT_EQ(statistics.unfairHarbours, c.unfair ? 1 : 0)
                << "port " << c.kind << " terrain " << c.terrain << " chip " << c.number;
            if (c.unfair) {
                EXPECT_EQ(statistics.unfairHarbourPositions[0], (HexPosition{-1, 1}));
            }
        }
    }
    // Facing away, the same port serves other land.
    const CWorldBoard away = SeaBoardWith({{1, 1, TerrainKind::Pasture, 8}},
                                          {{-1, 1, PortKind::Sheep, HexDirection::West}});
    EXPECT_EQ(ComputeWorldStatistics(away).unfairHarbours, 0);
}

TEST(WorldStatisticsTest, PortsAreFoundOnEveryRowOfTheFrame) {
    // Top frame row y = -1 and bottom row y = 5, facing the land below and
    // above; the outermost columns facing out look at nothing.
    const CWorldBoard board =
        SeaBoardWith({{2, 0, TerrainKind::Hills, 6}, {4, 4, TerrainKind::Fields, 8}},
                     {{3, -1, PortKind::Clay, HexDirection::SouthWest},
                      {5, 5, PortKind::Wheat, HexDirection::NorthWest},
                      {-2, 2, PortKind::Sheep, HexDirection::West},
                      {10, 2, PortKind::Sheep, HexDirection::East}});
    const WorldStatistics statistics = ComputeWorldStatistics(board);
    ASSERT_EQ(statistics.unfairHarbours, 2);
    EXPECT_EQ(statistics.unfairHarbourPositions[0], (HexPosition{3, -1}));
    EXPECT_EQ(statistics.unfairHarbourPositions[1], (HexPosition{5, 5}));
}

TEST(WorldStatisticsTest, StrayChipsAreChipsOnHexesNoBuildGivesOne) {
    CWorldBoard board = SeaBoardWith({
        {2, 0, TerrainKind::Pasture, 6},
        {4, 0, TerrainKind::Goldmine, 9},
        {6, 0, TerrainKind::Sea, 5},
        {4, 2, TerrainKind::Desert, 8},
    });
    EXPECT_EQ(StrayChipCount(board), 2);
    board.SetTerrain(2, 2, TerrainKind::Empty);
    board.SetNumber(2, 2, 3);
    EXPECT_EQ(StrayChipCount(board), 3);
    EXPECT_EQ(StrayChipCount(
                  SeaBoardWith({{2, 0, TerrainKind::Forest, 4}, {4, 2, TerrainKind::Desert, 0}})),
              0);
}

}  // namespace
}  // namespace hexwright
