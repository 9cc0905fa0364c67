/*
 * Runs whole builds with four methods over a sweep of board sizes and seeds, and checks what holds
 * for a finished world whatever the settings. The seed picks the settings as well as the random
 * draws, so a failing run can be repeated from the size and seed in its message. Each run is built
 * twice on the same fixture to show that the request and seed alone decide the board.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildProbes.h"
#include "SizeSeedSweep.h"
#include "TestJobs.h"
#include "WorldChecks.h"
#include "generate/RunBuildJob.h"

namespace hexwright {
namespace {

using test::CountHexes;
using test::JobRequest;

constexpr int kSeedsPerSize = 100;

// Settings that vary with the seed, so the runs cover sparse and crowded
// boards, every number rule and a range of port counts.
JobRequest RequestFor(int method, int sizeType, uint32_t seed) {
    // Seeds ending in 0 give the extremes: no land for 0, 20, 40 and so on, all land for 10, 30,
    // 50. The others ask for 21 to 89 percent, rounded down: with 19 hexes, seed 7 gives 19 * 27 /
    // 100 = 5.
    const int hexes = HexCountForSize(sizeType);
    JobRequest request;
    request.sizeType = sizeType;
    request.method = method;
    request.landTiles =
        seed % 10 == 0 ? (seed % 20 == 0 ? 0 : hexes) : hexes * (20 + seed % 70) / 100;
    request.portCount = static_cast<int>(seed % 12);
    request.numberRule = static_cast<int>(seed % 3);
    request.hillFactor = (seed % 101) * 0.01;
    request.islandCount = 2 + static_cast<int>(seed % 5);
    request.minIslandArea = 1 + static_cast<int>(seed % 20);
    return request;
}

class BuildPropertyTest : public ::testing::TestWithParam<int> {
protected:
    // The member random is not reseeded here, so a second call starts from whatever state the
    // first left. The two boards can agree only if that state does not affect the result.
    void Build(const JobRequest& request, uint32_t seed) {
        CRandomGenerator interface(seed);
        job = test::MakeJob(world, interface, request);
        // Runs on a copy, so the job made for this request stays whole in the fixture.
        RunBuildJob(CBuildJob(job), world, random, steps);
    }

    CBuildJob job;
    WorldState world;
    CRandomGenerator random;
    CSilentBuildSteps steps;
};

TEST_P(BuildPropertyTest, FinishedWorldsKeepTheRules) {
    const int method = GetParam();
    test::ForEachSizeAndSeed(kSeedsPerSize, [&](int sizeType, uint32_t seed) {
        const int hexes = HexCountForSize(sizeType);
        const JobRequest request = RequestFor(method, sizeType, seed);
        Build(request, seed);
        // A copy, since the second Build overwrites world.
        const CWorldBoard board = world.mainBoard;
        const std::string where = test::RunName(sizeType, seed, request.landTiles);

        const int land = CountHexes(board, test::IsLandTerrain);
        const int sea = CountHexes(board, test::IsSeaTerrain);
        EXPECT_EQ(land + sea, hexes) << where;
        if (method == BuildMethod::TerrainGenerator) {
            // Heights equal at the threshold may add land.
            EXPECT_GE(land, request.landTiles) << where;
        } else {
            EXPECT_EQ(land, request.landTiles) << where;
        }
        EXPECT_EQ(world.viewMode, BoardViewMode::Board) << where;
        // The largest pools hold a chip for every hex of every board.
        EXPECT_TRUE(test::ChipsAreWellPlaced(board, true)) << where;
        EXPECT_TRUE(test::PortsAreWellPlaced(board)) << where;
        // The requested port count is an upper limit, not a promise.
        EXPECT_LE(test::CountPorts(board), request.portCount) << where;

        Build(request, seed);
        EXPECT_EQ(world.mainBoard, board) << where << ": not reproducible";
    });
}

std::string MethodName(const ::testing::TestParamInfo<int>& info) {
    // Indexed by the method's value, so the order must follow the BuildMethod values.
    static const char* const kNames[] = {"RandomTiles", "DiceIslands", "TerrainGenerator",
                                         "Rivers"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(AllMethods, BuildPropertyTest,
                         ::testing::Values(BuildMethod::RandomTiles, BuildMethod::DiceIslands,
                                           BuildMethod::TerrainGenerator, BuildMethod::Rivers),
                         MethodName);

}  // namespace
}  // namespace hexwright
