#include "generate/HeightProgram.h"

#include <gtest/gtest.h>

#include "BuildProbes.h"

namespace hexwright {
namespace {

using test::CRecordingSteps;

// Runs the program for one grid size both ways from the same seed and grid.
struct BothRuns {
    HeightField whole;
    HeightField readOnly;
    uint32_t wholeState;
    uint32_t readOnlyState;
};

BothRuns RunBothWays(int width, int height, uint32_t seed, double hillFactor) {
    BothRuns runs{};
    const CHeightProgram& program = CHeightProgram::For(width, height);
    WorldState world;
    CRecordingSteps steps;
    for (auto [grid, refills, state] :
         {std::tuple{&runs.whole, CHeightProgram::Refills::Whole, &runs.wholeState},
          std::tuple{&runs.readOnly, CHeightProgram::Refills::ReadOnly, &runs.readOnlyState}}) {
        for (auto& row : *grid) {
            for (double& value : row)
                value = 0.5;
        }
        CRandomGenerator random(seed);
        BuildContext context{world, random, steps};
        program.Run(*grid, context, hillFactor, refills);
        *state = random.State();
    }
    return runs;
}

// The unwatched run skips most of the refilled cells, takes a refill's
// rewrite of its corners as the corners themselves and divides by a power of
// two by multiplying: the heights must still match to the last bit, for every
// grid a board or its island work board can have. Only the sign of a zero may
// differ, which no comparison of heights can tell.
TEST(HeightProgramTest, UnwatchedRunLeavesTheWatchedHeights) {
    for (int height = 1; height <= kMaxBoardHeight; ++height) {
        for (int width = 1; width <= kMaxBoardWidth; ++width) {
            for (const double hillFactor : {0.0, 0.37, 0.5, 1.0, 1.7}) {
                for (const uint32_t seed : {0u, 7u, 123456789u, 0xFFFFFFFFu}) {
                    const BothRuns runs = RunBothWays(width, height, seed, hillFactor);
                    ASSERT_EQ(runs.wholeState, runs.readOnlyState) << width << " x " << height;
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) {
                            ASSERT_TRUE(runs.whole[y][x] == runs.readOnly[y][x])
                                << width << " x " << height << ", hill factor " << hillFactor
                                << ", seed " << seed << ", cell " << x << "," << y << ": "
                                << runs.whole[y][x] << " against " << runs.readOnly[y][x];
                        }
                    }
                }
            }
        }
    }
}

TEST(HeightProgramTest, OnlyTheWatchedRunShowsItsSteps) {
    WorldState world;
    CRandomGenerator random(5);
    CRecordingSteps steps;
    BuildContext context{world, random, steps};
    const CHeightProgram& program = CHeightProgram::For(9, 5);
    program.Run(world.HeightGrid, context, 0.5, CHeightProgram::Refills::ReadOnly);
    EXPECT_EQ(steps.count, 0);
    program.Run(world.HeightGrid, context, 0.5, CHeightProgram::Refills::Whole);
    EXPECT_EQ(steps.count, 42);
}

}  // namespace
}  // namespace hexwright
