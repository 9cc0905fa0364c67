/*
 * Checks the balance criteria in two ways. The first test lays a few land hexes on a sea board,
 * measures it with ComputeWorldStatistics and asks FailedCriteria which criteria it breaks. The
 * second uses no board and fills a WorldStatistics by hand, so that bounds can be met exactly and
 * then missed by one. Both compare whole sets of criteria, so an unexpected extra failure is
 * caught as well as a missing one.
 */
#include "balance/BalanceCriteria.h"

#include <gtest/gtest.h>

#include <vector>

#include "BalanceBoards.h"

namespace hexwright {
namespace {

using test::PlacedHex;
using test::PlacedPort;
using test::SeaBoardWith;

// Starts from the defaults and switches on three criteria that are off there. The minimum of 5
// pips fits the MinCorner boards below, whose inland corners are worth 5 and 4. The seat spread
// stays off, as by default, and has no entry in the case table.
BalanceCriteria EveryCriterionOn() {
    BalanceCriteria criteria;
    criteria.twoTwelveApart = true;
    criteria.limitMinCorner = true;
    criteria.minCornerPips = 5;
    criteria.distinctNumbers = true;
    return criteria;
}

// Each criterion on a board that just meets it and on one that just misses
// it; every other criterion is met by both boards.
TEST(BalanceCriteriaTest, EachCriterionJustPassesAndJustFails) {
    struct Case {
        Criterion criterion;
        std::vector<PlacedHex> passing;
        std::vector<PlacedHex> failing;
        std::vector<PlacedPort> ports;
    };
    // A failing board must break its own criterion alone. The EqualApart pair is two 5s because
    // neighbouring 6s would break RedApart too, and it lies on two terrains because a repeat on
    // one resource would break DistinctNumbers. Neighbours within a row differ by 2 in x, so (2,
    // 2) touches (4, 2) but not (6, 2).
    const Case cases[] = {
        {Criterion::RedApart,
         {{2, 2, TerrainKind::Pasture, 6}, {6, 2, TerrainKind::Mountains, 8}},
         {{2, 2, TerrainKind::Pasture, 6}, {4, 2, TerrainKind::Mountains, 8}},
         {}},
        {Criterion::EqualApart,
         {{2, 2, TerrainKind::Pasture, 5}, {6, 2, TerrainKind::Mountains, 5}},
         {{2, 2, TerrainKind::Pasture, 5}, {4, 2, TerrainKind::Mountains, 5}},
         {}},
        {Criterion::TwoTwelveApart,
         {{2, 2, TerrainKind::Pasture, 2}, {6, 2, TerrainKind::Mountains, 12}},
         {{2, 2, TerrainKind::Pasture, 2}, {4, 2, TerrainKind::Mountains, 12}},
         {}},
        // Three fields in a row, then four.
        {Criterion::MaxGroup,
         {{0, 2, TerrainKind::Fields, 0},
          {2, 2, TerrainKind::Fields, 0},
          {4, 2, TerrainKind::Fields, 0}},
         {{0, 2, TerrainKind::Fields, 0},
          {2, 2, TerrainKind::Fields, 0},
          {4, 2, TerrainKind::Fields, 0},
          {6, 2, TerrainKind::Fields, 0}},
         {}},
        // Sheep 6 pips against ore 0, then 7.
        {Criterion::MaxPipSpread,
         {{2, 0, TerrainKind::Pasture, 6},
          {6, 4, TerrainKind::Pasture, 2},
          {8, 2, TerrainKind::Mountains, 0}},
         {{2, 0, TerrainKind::Pasture, 6},
          {6, 4, TerrainKind::Pasture, 3},
          {8, 2, TerrainKind::Mountains, 0}},
         {}},
        // Three pastures round one corner: 5 + 4 + 3, then 5 + 4 + 4.
        {Criterion::MaxCorner,
         {{4, 2, TerrainKind::Pasture, 6},
          {5, 1, TerrainKind::Pasture, 5},
          {6, 2, TerrainKind::Pasture, 10}},
         {{4, 2, TerrainKind::Pasture, 6},
          {5, 1, TerrainKind::Pasture, 5},
          {6, 2, TerrainKind::Pasture, 9}},
         {}},
        // A sheep port in the frame serving (1, 1) and (0, 2).
        {Criterion::FairHarbours,
         {{0, 2, TerrainKind::Mountains, 8}},
         {{0, 2, TerrainKind::Pasture, 8}},
         {{-1, 1, PortKind::Sheep, HexDirection::East}}},
        // Three hexes round one inland corner: 2 + 2 + 1, then 2 + 2 + a desert.
        {Criterion::MinCorner,
         {{4, 2, TerrainKind::Pasture, 3},
          {5, 1, TerrainKind::Forest, 11},
          {6, 2, TerrainKind::Hills, 12}},
         {{4, 2, TerrainKind::Pasture, 3},
          {5, 1, TerrainKind::Forest, 11},
          {6, 2, TerrainKind::Desert, 0}},
         {}},
        {Criterion::DistinctNumbers,
         {{2, 0, TerrainKind::Pasture, 4}, {6, 4, TerrainKind::Mountains, 4}},
         {{2, 0, TerrainKind::Pasture, 4}, {6, 4, TerrainKind::Pasture, 4}},
         {}},
    };
    const BalanceCriteria criteria = EveryCriterionOn();
    for (const Case& c : cases) {
        const std::string name(CriterionName(c.criterion));
        // Repeats the placing steps of SeaBoardWith, since that helper takes initializer lists and
        // a vector does not convert to one. The ports come from the case, so its passing and
        // failing boards have the same harbours.
        auto build = [&c](const std::vector<PlacedHex>& hexes) {
            CWorldBoard board = SeaBoardWith({});
            for (const PlacedHex& hex : hexes) {
                board.SetTerrain(hex.x, hex.y, hex.terrain);
                board.SetNumber(hex.x, hex.y, hex.number);
            }
            for (const PlacedPort& port : c.ports) {
                board.SetPortKind(port.x, port.y, port.kind);
                board.SetPortDirection(port.x, port.y, port.direction);
            }
            return ComputeWorldStatistics(board);
        };
        EXPECT_EQ(FailedCriteria(build(c.passing), criteria), 0u) << name;
        // Equality with a single bit also proves that the other criteria hold. In the failing pip
        // spread case, sheep have 5 + 2 = 7 pips against ore's 0, one over the bound of 6.
        EXPECT_EQ(FailedCriteria(build(c.failing), criteria), CriterionBit(c.criterion)) << name;
        BalanceCriteria without = criteria;
        without.SetOn(c.criterion, false);
        EXPECT_EQ(FailedCriteria(build(c.failing), without), 0u) << name << " switched off";
    }
}

TEST(BalanceCriteriaTest, BoundsAreInclusiveAndDefaultsMatchTheRules) {
    const BalanceCriteria defaults;
    // The boards of the first test are cut to these defaults, because EveryCriterionOn leaves them
    // alone: a changed default here moves the line between passing and failing there.
    EXPECT_TRUE(defaults.redApart && defaults.equalApart && defaults.limitGroup &&
                defaults.limitPipSpread && defaults.limitCorner && defaults.fairHarbours);
    EXPECT_FALSE(defaults.twoTwelveApart);
    EXPECT_EQ(defaults.maxGroup, 3);
    EXPECT_EQ(defaults.maxPipSpread, 6);
    EXPECT_EQ(defaults.maxCornerPips, 12);
    EXPECT_FALSE(defaults.limitMinCorner || defaults.distinctNumbers || defaults.limitSeatSpread);

    // The criteria judge the tallies: one group of 5, one corner of 14 and one
    // inland corner of 6.
    WorldStatistics statistics;
    // The index is the size or pip value and the entry is the count, so this is one group of five
    // hexes.
    statistics.groupsBySize[5] = 1;
    statistics.pipSpread = 9;
    statistics.cornersByPips[14] = 1;
    statistics.inlandCornersByPips[6] = 1;
    statistics.seatSpread = 3;
    BalanceCriteria criteria;
    // The bounds equal the figures, so a group of 5 under a maximum of 5 still passes and the
    // shortfall is 0.
    criteria.maxGroup = 5;
    criteria.maxPipSpread = 9;
    criteria.maxCornerPips = 14;
    criteria.limitMinCorner = true;
    criteria.minCornerPips = 6;
    criteria.limitSeatSpread = true;
    criteria.maxSeatSpread = 3;
    EXPECT_EQ(FailedCriteria(statistics, criteria), 0u);
    EXPECT_EQ(CriteriaShortfall(statistics, criteria), 0);
    // Now the bounds are one step too strict. The maxima go down by one, while the minimum goes up
    // from 6 to 7, because it is missed from below.
    criteria.maxGroup = 4;
    criteria.maxPipSpread = 8;
    criteria.maxCornerPips = 13;
    criteria.minCornerPips = 7;
    criteria.maxSeatSpread = 2;
    EXPECT_EQ(FailedCriteria(statistics, criteria),
              CriterionBit(Criterion::MaxGroup) | CriterionBit(Criterion::MaxPipSpread) |
                  CriterionBit(Criterion::MaxCorner) | CriterionBit(Criterion::MinCorner) |
                  CriterionBit(Criterion::MaxSeatSpread));
    // A board without inland corners has none to miss.
    statistics.inlandCornersByPips[6] = 0;
    // The criterion is still on with its minimum of 7. It is asked about alone because the other
    // four tightened bounds are still missed.
    EXPECT_TRUE(MeetsCriterion(statistics, criteria, Criterion::MinCorner));
}

}  // namespace
}  // namespace hexwright
