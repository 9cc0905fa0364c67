#include "generate/PortPlacement.h"

#include <gtest/gtest.h>

#include <vector>

#include "PlacementTest.h"
#include "WorldChecks.h"

namespace hexwright {
namespace {

using test::CountPorts;
using test::CRecordingSteps;
using test::PoolOf;

class PortPlacementTest : public test::PlacementTest {
protected:
    void Place(int portCount, CTilePool& pool, uint32_t seed = 9) {
        PlaceFrom(seed, [&](BuildContext& context) { PlacePorts(context, portCount, pool); });
    }
};

TEST_F(PortPlacementTest, NoPortsAskedDrawsNothing) {
    for (int portCount : {0, -3}) {
        CTilePool pool = LayRandomBoard(1, 6, 10).portPool;
        const CWorldBoard before = world.mainBoard;
        Place(portCount, pool);
        EXPECT_EQ(draws, 0);
        EXPECT_EQ(world.mainBoard, before);
        EXPECT_EQ(steps.count, 0);
    }
}

TEST_F(PortPlacementTest, WithoutLandEveryPortSpendsAllCandidates) {
    world.mainBoard = test::FilledBoard(6, TerrainKind::Sea);
    CTilePool pool = PoolOf({1, 2, 0});
    const CTilePool original = pool;
    Place(2, pool);
    EXPECT_EQ(draws, 2 * 10000 * 3);
    EXPECT_EQ(CountPorts(world.mainBoard), 0);
    EXPECT_EQ(pool, original);
    EXPECT_EQ(steps.count, 0);
}

TEST_F(PortPlacementTest, PlacedPortsKeepTheirRules) {
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        for (uint32_t seed = 0; seed < 40; ++seed) {
            const int hexes = HexCountForSize(sizeType);
            CTilePool pool = LayRandomBoard(seed, sizeType, hexes * (25 + seed) / 100).portPool;
            const int poolSize = pool.Size();
            Place(30, pool, seed);
            const int placed = CountPorts(world.mainBoard);
            EXPECT_TRUE(test::PortsAreWellPlaced(world.mainBoard))
                << "size type " << sizeType << ", seed " << seed;
            EXPECT_GT(placed, 0);
            EXPECT_EQ(pool.Size(), poolSize - placed);
            EXPECT_EQ(steps.count, placed);
        }
    }
}

TEST_F(PortPlacementTest, PortsComeFromTheFrontOfThePool) {
    LayRandomBoard(3, 6, 10);
    std::vector<int> placedKinds;
    CWorldBoard shown = world.mainBoard;
    steps = CRecordingSteps([&] {
        world.mainBoard.ForEachFramePosition([&](int x, int y) {
            if (world.mainBoard.PortKindAt(x, y) != shown.PortKindAt(x, y)) {
                placedKinds.push_back(world.mainBoard.PortKindAt(x, y));
            }
        });
        shown = world.mainBoard;
    });
    CTilePool pool = PoolOf({PortKind::Wood, PortKind::Sheep, PortKind::Generic});
    Place(2, pool);
    EXPECT_EQ(placedKinds, (std::vector<int>{PortKind::Wood, PortKind::Sheep}));
    EXPECT_EQ(pool, PoolOf({PortKind::Generic}));
}

TEST_F(PortPlacementTest, EmptyPoolDropsThePort) {
    LayRandomBoard(4, 6, 10);
    CTilePool pool = PoolOf({PortKind::Ore});
    Place(3, pool);
    EXPECT_EQ(CountPorts(world.mainBoard), 1);
    EXPECT_EQ(steps.count, 1);
    EXPECT_TRUE(test::PortsAreWellPlaced(world.mainBoard));
}

// The only land hex can be served from one spot alone, which is a frame
// exception on the smaller hexagon and a sea hex on the larger one.
TEST_F(PortPlacementTest, FrameExceptionsNeverHoldAPort) {
    struct Case {
        int sizeType;
        HexPosition land;
        HexPosition spot;
        bool spotInFrame;
    };
    for (const Case c : {Case{8, {11, 3}, {13, 3}, false}, Case{9, {11, 3}, {13, 3}, true},
                         Case{11, {12, 4}, {14, 4}, false}, Case{12, {12, 4}, {14, 4}, true}}) {
        world.mainBoard = test::FilledBoard(c.sizeType, TerrainKind::Empty);
        world.mainBoard.SetTerrain(c.land.x, c.land.y, TerrainKind::Hills);
        world.mainBoard.SetTerrain(c.spot.x, c.spot.y, TerrainKind::Sea);
        CTilePool pool = PoolOf({PortKind::Clay});
        Place(1, pool);
        if (c.spotInFrame) {
            EXPECT_EQ(world.mainBoard.PortKindAt(c.spot.x, c.spot.y), PortKind::Clay) << c.sizeType;
            EXPECT_EQ(world.mainBoard.PortDirectionAt(c.spot.x, c.spot.y), HexDirection::West);
        } else {
            EXPECT_EQ(CountPorts(world.mainBoard), 0) << c.sizeType;
            EXPECT_EQ(draws, 10000 * 3);
        }
    }
}

// Boards where ports run out of places: no land at all, land without sea on
// the largest rectangle (most of a long port list finds no place), and random
// boards of every size asked for more ports than their coast takes: the masks
// and the jump past hopeless ports must place as the rules followed literally do.
TEST_F(PortPlacementTest, ShortCutsPlaceAsTheRulesFollowedLiterally) {
    struct Case {
        CWorldBoard board;
        int portCount;
        uint32_t seed;
    };
    std::vector<Case> cases = {{test::FilledBoard(6, TerrainKind::Sea), 3, 9},
                               {test::FilledBoard(5, TerrainKind::Pasture), 46, 11},
                               {test::FilledBoard(13, TerrainKind::Desert), 40, 12}};
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        for (uint32_t seed = 0; seed < 3; ++seed) {
            const int hexes = HexCountForSize(sizeType);
            LayRandomBoard(seed, sizeType, hexes * (20 + 30 * seed) / 100);
            cases.push_back({world.mainBoard, 60, seed});
        }
        // A board that already holds ports, some of them where no port
        // would be placed: a position on land, and a direction out of range.
        // No build hands over such a board; the short cuts leave it to the
        // literal placement.
        LayRandomBoard(7, sizeType, HexCountForSize(sizeType) / 2);
        CTilePool first = PoolOf({PortKind::Ore, PortKind::Sheep, PortKind::Generic});
        Place(3, first, 7);
        world.mainBoard.SetPortKind(1, -1, PortKind::Wood);
        world.mainBoard.cells[0][3].portDirection = 9;
        world.mainBoard.ForEachHex([&](int x, int y) {
            if (y == 1 && IsLand(world.mainBoard.Terrain(x, y)))
                world.mainBoard.SetPortKind(x, y, PortKind::Clay);
        });
        cases.push_back({world.mainBoard, 60, 7});
    }
    CTilePool pool;
    pool.AppendCopies(60, PortKind::Wheat);
    for (const Case& c : cases) {
        const auto [shortCut, literal] = test::PlaceBothWays(
            c.board, pool, c.seed, [&](BuildContext& context, CTilePool& ports) {
                PlacePorts(context, c.portCount, ports);
            });
        EXPECT_TRUE(shortCut == literal) << "size type " << c.board.sizeType << ", seed " << c.seed;
        // Only a dropped port can take the jump.
        EXPECT_LT(literal.steps, c.portCount) << "size type " << c.board.sizeType;
    }
}

// Both port writes at once check each value as its own write does.
TEST(PortWritesTest, BothWritesInTheFrameCheckEachValueAsItsOwnWriteDoes) {
    CWorldBoard together;
    together.SetSizeType(0);
    together.Clear();
    CWorldBoard apart = together;
    EXPECT_FALSE(together.SetPortInFrame(-1, 1, 6, HexDirection::West));
    EXPECT_FALSE(apart.SetPortKind(-1, 1, 6));
    EXPECT_TRUE(apart.SetPortDirection(-1, 1, HexDirection::West));
    EXPECT_FALSE(together.SetPortInFrame(1, -1, PortKind::Ore, 6));
    EXPECT_TRUE(apart.SetPortKind(1, -1, PortKind::Ore));
    EXPECT_FALSE(apart.SetPortDirection(1, -1, 6));
    EXPECT_TRUE(together.SetPortInFrame(3, -1, PortKind::Sheep, HexDirection::East));
    EXPECT_TRUE(apart.SetPortKind(3, -1, PortKind::Sheep));
    EXPECT_TRUE(apart.SetPortDirection(3, -1, HexDirection::East));
    EXPECT_EQ(together, apart);
}

}  // namespace
}  // namespace hexwright
