#include "balance/CriteriaReach.h"

#include <gtest/gtest.h>

#include <vector>

#include "BalanceBoards.h"

namespace hexwright {
namespace {

using test::PlacedHex;

// Boards whose chips can or cannot be dealt with no number twice on a
// resource, whatever moves where.
TEST(CriteriaReachTest, DistinctNumbersAreWithinReachExactlyWhenTheChipsCanBeDealt) {
    // The 19 hexes of the hexagon, filled row by row from the list below.
    const std::vector<HexPosition> places = {
        {2, 0}, {4, 0}, {6, 0}, {1, 1}, {3, 1}, {5, 1}, {7, 1}, {0, 2}, {2, 2}, {4, 2},
        {6, 2}, {8, 2}, {1, 3}, {3, 3}, {5, 3}, {7, 3}, {2, 4}, {4, 4}, {6, 4},
    };
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> tiles;  // terrain and chip
        bool withinReach;
    };
    const Case cases[] = {
        // Repeated now, but a swap of two chips deals them apart.
        {"two 6s on pasture, wood to take one",
         {{TerrainKind::Pasture, 6}, {TerrainKind::Pasture, 6}, {TerrainKind::Forest, 9}},
         true},
        // Eleven pasture chips and only ten numbers.
        {"more chip hexes on a resource than numbers",
         {{TerrainKind::Pasture, 2},
          {TerrainKind::Pasture, 3},
          {TerrainKind::Pasture, 4},
          {TerrainKind::Pasture, 5},
          {TerrainKind::Pasture, 6},
          {TerrainKind::Pasture, 8},
          {TerrainKind::Pasture, 9},
          {TerrainKind::Pasture, 10},
          {TerrainKind::Pasture, 11},
          {TerrainKind::Pasture, 12},
          {TerrainKind::Pasture, 3}},
         false},
        // Three resources cannot each take one of four 6s.
        {"more chips of a number than resources",
         {{TerrainKind::Pasture, 6},
          {TerrainKind::Pasture, 6},
          {TerrainKind::Forest, 6},
          {TerrainKind::Forest, 8},
          {TerrainKind::Hills, 6},
          {TerrainKind::Hills, 8}},
         false},
        // Two resources of two hexes each; two 6s and two 8s deal out.
        {"two of each number, two resources",
         {{TerrainKind::Pasture, 6},
          {TerrainKind::Pasture, 6},
          {TerrainKind::Forest, 8},
          {TerrainKind::Forest, 8}},
         true},
        // Desert and sea chips do not count: no resource holds them.
        {"chipless desert beside the chips",
         {{TerrainKind::Desert, 0}, {TerrainKind::Pasture, 5}, {TerrainKind::Pasture, 9}},
         true},
    };
    for (const Case& c : cases) {
        CWorldBoard board = test::SeaBoardWith({});
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            board.SetTerrain(places[i].x, places[i].y, c.tiles[i].first);
            board.SetNumber(places[i].x, places[i].y, c.tiles[i].second);
        }
        EXPECT_EQ(DistinctNumbersWithinReach(board), c.withinReach) << c.what;
        BalanceCriteria criteria;
        EXPECT_TRUE(CriteriaWithinReach(board, criteria)) << c.what << ": not asked for";
        criteria.distinctNumbers = true;
        EXPECT_EQ(CriteriaWithinReach(board, criteria), c.withinReach) << c.what;
        BalanceCriteria reachable = criteria;
        reachable.distinctNumbers = c.withinReach;
        EXPECT_EQ(ReachableCriteria(board, criteria), reachable) << c.what;
    }
}

}  // namespace
}  // namespace hexwright
