/*
 * Runs build jobs through RunBuildJob and compares what comes out: the main board, the generator's
 * state afterwards and the steps reported to a listener. A job is first drawn by MakeJob, which
 * also prepares the boards of the shared world, and the run then builds into that same world.
 * Boards must therefore be prepared again, or put back from a snapshot, before a second run can be
 * compared with the first.
 */
#include "generate/RunBuildJob.h"

#include <gtest/gtest.h>

#include <string>

#include "BuildProbes.h"
#include "SizeSeedSweep.h"
#include "TestJobs.h"
#include "WorldChecks.h"

namespace hexwright {
namespace {

using test::JobRequest;

class RunBuildJobTest : public ::testing::Test {
protected:
    // The job is drawn from a local generator, so a request and seed give the same job each time
    // and leave the fixture's own generator untouched. The call also prepares the world's boards.
    CBuildJob MakeJob(const JobRequest& request, uint32_t interfaceSeed = 31) {
        CRandomGenerator interface(interfaceSeed);
        return test::MakeJob(world, interface, request);
    }

    void Run(const CBuildJob& job) {
        // The runner must not depend on what the generator held before.
        random.Seed(0xDEADBEEF);
        RunBuildJob(CBuildJob(job), world, random, steps);
    }

    WorldState world;
    CRandomGenerator random;
    CSilentBuildSteps steps;
};

TEST_F(RunBuildJobTest, SameJobTwiceGivesTheSameWorld) {
    for (int method : {BuildMethod::RandomTiles, BuildMethod::TerrainGenerator}) {
        const JobRequest request{.sizeType = 12,
                                 .method = method,
                                 .landTiles = 30,
                                 .portCount = 9,
                                 .numberRule = NumberRule::NoSameOrRedAdjacent};
        const CBuildJob job = MakeJob(request);
        Run(job);
        const WorldState first = world;
        // Equal boards could still hide a different number of draws; the generator's state shows
        // that too.
        const uint32_t firstState = random.State();
        // Called only to prepare the boards again; without it the second run would start on the
        // world the first one finished.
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

TEST_F(RunBuildJobTest, FinishBuildIsCalledOnceWithTheFinishedWorld) {
    const CBuildJob job = MakeJob({.landTiles = 12, .portCount = 3});
    int calls = 0;
    CWorldBoard seenAtFinish;
    RunBuildJob(CBuildJob(job), world, random, steps, [&] {
        ++calls;
        // A copy taken during the callback, so a change to the board after it would show as a
        // difference below.
        seenAtFinish = world.mainBoard;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAtFinish, world.mainBoard);
    EXPECT_EQ(test::CountPorts(seenAtFinish), 3);
    EXPECT_TRUE(test::ChipsAreWellPlaced(seenAtFinish, true));
}

TEST_F(RunBuildJobTest, StepsCoverMethodChipsAndPorts) {
    const CBuildJob job = MakeJob(
        {.sizeType = 6, .landTiles = 12, .portCount = 3, .numberRule = NumberRule::AnyCombination});
    test::CRecordingSteps counted;
    RunBuildJob(CBuildJob(job), world, random, counted);
    int chips = 0;
    // Chips are counted on the finished board because not all land takes one, and which land is
    // laid depends on the draw.
    world.mainBoard.ForEachHex([&](int x, int y) { chips += world.mainBoard.Number(x, y) > 0; });
    EXPECT_EQ(counted.count, 19 + chips + 3);
}

// Every method on every size, watched and unwatched: the short cuts (masks of
// the board, jumps past hopeless searches, the heights only the land mask
// reads, the local count of empty regions) must build what the rules followed
// literally build, with the same steps and the same generator state after.
TEST_F(RunBuildJobTest, ShortCutsBuildTheWorldTheRulesBuild) {
    struct Built {
        CWorldBoard board;
        uint32_t state;
        int steps;
    };
    // The world as MakeJob left it, before a run. The lambda holds it by reference and starts from
    // its current value on each call.
    WorldState prepared;
    const auto build = [&](const CBuildJob& job, ShortCuts shortCuts, bool watched) {
        world = prepared;
        test::CRecordingSteps counted;
        CSilentBuildSteps silent;
        random.Seed(7);
        // The cast gives both arms of the conditional a common type. In an unwatched run counted
        // hears nothing, so the step comparison tells something only when watched.
        RunBuildJob(CBuildJob(job), world, random,
                    watched ? static_cast<CBuildStepListener&>(counted) : silent, {}, shortCuts);
        return Built{world.mainBoard, random.State(), counted.count};
    };
    for (const int method : {BuildMethod::RandomTiles, BuildMethod::DiceIslands,
                             BuildMethod::TerrainGenerator, BuildMethod::Rivers}) {
        test::ForEachSizeAndSeed(3, [&](int sizeType, uint32_t seed) {
            // Seeds 0, 1 and 2 ask for 30, 55 and 80 % of the hexes, rounded down: 40 hexes with
            // seed 1 give 40 * 55 / 100 = 22.
            const int landTiles = HexCountForSize(sizeType) * int(30 + 25 * seed) / 100;
            const JobRequest request{.sizeType = sizeType,
                                     .method = method,
                                     .landTiles = landTiles,
                                     .portCount = 4 + 5 * int(seed),
                                     .numberRule = int(seed) % 3,
                                     .islandCount = 2 + int(seed)};
            const CBuildJob job = MakeJob(request, seed);
            // Must follow MakeJob, which prepares the boards for this size; the four builds below
            // then start from equal worlds.
            prepared = world;
            for (const bool watched : {false, true}) {
                const Built shortCut = build(job, ShortCuts::Take, watched);
                const Built literal = build(job, ShortCuts::Literal, watched);
                const std::string run = "method " + std::to_string(method) + ", " +
                                        test::RunName(sizeType, seed, landTiles) +
                                        (watched ? ", watched" : "");
                EXPECT_EQ(shortCut.board, literal.board) << run;
                EXPECT_EQ(shortCut.state, literal.state) << run;
                EXPECT_EQ(shortCut.steps, literal.steps) << run;
            }
        });
    }
}

}  // namespace
}  // namespace hexwright
