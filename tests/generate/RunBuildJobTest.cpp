#include "generate/RunBuildJob.h"

#include <gtest/gtest.h>

#include "BuildProbes.h"
#include "TestJobs.h"
#include "WorldChecks.h"

namespace hexwright {
namespace {

using test::JobRequest;

class RunBuildJobTest : public ::testing::Test {
protected:
    CBuildJob MakeJob(const JobRequest& request, uint32_t interfaceSeed = 31) {
        RandomGenerator interface(interfaceSeed);
        return test::MakeJob(world, interface, request);
    }

    void Run(const CBuildJob& job) {
        // The runner must not depend on what the generator held before.
        random.Seed(0xDEADBEEF);
        RunBuildJob(job, world, random, steps);
    }

    WorldState world;
    RandomGenerator random;
    SilentBuildSteps steps;
};

TEST_F(RunBuildJobTest, SameJobTwiceGivesTheSameWorld) {
    for (int method : {RandomTiles, TerrainGenerator}) {
        const JobRequest request{.sizeType = 12,
                                 .method = method,
                                 .landTiles = 30,
                                 .portCount = 9,
                                 .numberRule = NoSameOrRedAdjacent};
        const CBuildJob job = MakeJob(request);
        Run(job);
        const WorldState first = world;
        const uint32_t firstState = random.State();
        MakeJob(request);
        Run(job);
        EXPECT_EQ(world.mainBoard, first.mainBoard) << "method " << method;
        EXPECT_EQ(random.State(), firstState);
        EXPECT_EQ(test::CountPorts(world.mainBoard), 9);
    }
}

TEST_F(RunBuildJobTest, TheJobIsCopied) {
    const CBuildJob job = MakeJob({.landTiles = 10, .portCount = 4});
    const CBuildJob original = job;
    Run(job);
    EXPECT_EQ(job.landPool, original.landPool);
    EXPECT_EQ(job.numberPool, original.numberPool);
    EXPECT_EQ(job.portPool, original.portPool);
}

TEST_F(RunBuildJobTest, UnknownMethodsRunRandomTiles) {
    const CBuildJob reference = MakeJob({.sizeType = 3, .landTiles = 30, .portCount = 5});
    Run(reference);
    const CWorldBoard expected = world.mainBoard;
    for (int method : {4, -1, 100}) {
        CBuildJob job = MakeJob({.sizeType = 3, .landTiles = 30, .portCount = 5});
        job.method = method;
        Run(job);
        EXPECT_EQ(world.mainBoard, expected) << "method " << method;
    }
}

TEST_F(RunBuildJobTest, FinishBuildIsCalledOnceWithTheFinishedWorld) {
    const CBuildJob job = MakeJob({.landTiles = 12, .portCount = 3});
    int calls = 0;
    CWorldBoard seenAtFinish;
    RunBuildJob(job, world, random, steps, [&] {
        ++calls;
        seenAtFinish = world.mainBoard;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAtFinish, world.mainBoard);
    EXPECT_EQ(test::CountPorts(seenAtFinish), 3);
    EXPECT_TRUE(test::ChipsAreWellPlaced(seenAtFinish, true));
}

TEST_F(RunBuildJobTest, StepsCoverMethodChipsAndPorts) {
    const CBuildJob job =
        MakeJob({.sizeType = 6, .landTiles = 12, .portCount = 3, .numberRule = AnyCombination});
    test::RecordingSteps counted;
    RunBuildJob(job, world, random, counted);
    int chips = 0;
    world.mainBoard.ForEachHex([&](int x, int y) { chips += world.mainBoard.Number(x, y) > 0; });
    EXPECT_EQ(counted.count, 19 + chips + 3);
}

}  // namespace
}  // namespace hexwright
