/*
 * Tests for the two passes that turn empty hexes into sea, AddCoast and AddFinalSea. Both lower
 * the allowance passed in by one per hex and report one step for it. AddCoast fills the hexes
 * around land from the bottom row up, while AddFinalSea fills from the top row down.
 */
#include "generate/SeaPasses.h"

#include <gtest/gtest.h>

#include <vector>

#include "BuildProbes.h"

namespace hexwright {
namespace {

using test::CRecordingSteps;

// One mountain in the middle of a cleared size 5 board.
class SeaPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = WorldState();
        world.mainBoard.SetSizeType(5);
        world.mainBoard.Clear();
        world.mainBoard.SetTerrain(9, 3, TerrainKind::Mountains);
    }

    // Lists the seas in board order, top row first, whatever order they were laid in.
    std::vector<HexPosition> Seas() const {
        std::vector<HexPosition> seas;
        world.mainBoard.ForEachHex([&](int x, int y) {
            if (world.mainBoard.Terrain(x, y) == TerrainKind::Sea)
                seas.push_back({x, y});
        });
        return seas;
    }

    WorldState world;
    CRandomGenerator random{4242};
    CRecordingSteps steps;
};

TEST_F(SeaPassTest, CoastGoesBottomUpAndStopsWhenTheAllowanceIsSpent) {
    struct Case {
        int allowance;
        std::vector<HexPosition> seas;  // in board order
        int allowanceLeft;
    };
    // The mountain's six neighbours are the whole coast. With an allowance of 3 the pass lays (8,
    // 4), (10, 4), then (7, 3), which the list shows first; with 10 it lays six and keeps 4. Zero
    // and negative allowances stay as they are.
    const Case cases[] = {
        {0, {}, 0},
        {-3, {}, -3},
        {1, {{8, 4}}, 0},
        {2, {{8, 4}, {10, 4}}, 0},
        {3, {{7, 3}, {8, 4}, {10, 4}}, 0},
        {10, {{8, 2}, {10, 2}, {7, 3}, {11, 3}, {8, 4}, {10, 4}}, 4},
    };
    for (const Case& c : cases) {
        // Called by hand to clear the seas of the case before. It does not touch the step count,
        // which is reset separately.
        SetUp();
        steps.count = 0;
        int allowance = c.allowance;
        BuildContext context{world, random, steps};
        AddCoast(context, allowance);
        EXPECT_EQ(Seas(), c.seas) << c.allowance;
        EXPECT_EQ(allowance, c.allowanceLeft) << c.allowance;
        EXPECT_EQ(steps.count, static_cast<int>(c.seas.size())) << c.allowance;
    }
}

TEST_F(SeaPassTest, FinalSeaGoesTopDownAndStopsMidRow) {
    // Row 0 takes ten hexes, so the eleventh is the first of row 1 and (3, 1) stays empty.
    int allowance = 11;
    BuildContext context{world, random, steps};
    AddFinalSea(context, allowance);
    EXPECT_EQ(allowance, 0);
    EXPECT_EQ(steps.count, 11);
    const std::vector<HexPosition> seas = Seas();
    ASSERT_EQ(seas.size(), 11u);
    EXPECT_EQ(seas.front(), (HexPosition{0, 0}));
    EXPECT_EQ(seas.back(), (HexPosition{1, 1}));
    EXPECT_EQ(world.mainBoard.Terrain(3, 1), TerrainKind::Empty);
}

}  // namespace
}  // namespace hexwright
