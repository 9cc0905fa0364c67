/*
 * Starts builds on a CBuildRunner and compares what comes back with the same order run to its end
 * on the test thread. PlanAt turns the settings and a seed into an order; Start either finishes
 * that order at once or leaves it to a worker, whose steps are fetched with TakeNews until a
 * finished world arrives. The speed acts in two places: the one planned into the order decides
 * between finishing at once and being watched, and the one given to SetSpeed paces the worker
 * while it runs. Tests that wait for the finished world call Join before they start another build
 * or check that the runner is idle.
 */
#include "builder/BuildRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DefaultSettingsTest.h"
#include "builder/BuildCommand.h"
#include "builder/WatchedBuild.h"

namespace hexwright {
namespace {

using namespace ControlId;
using Clock = std::chrono::steady_clock;

TEST(StepPauseTest, PauseFollowsTheSpeedIndex) {
    // Indexes 0 to 3 give falling pauses of 500, 50, 5 and 0. An index past them, such as 4, also
    // gives 0, while a negative one gets the 5 of index 2.
    const std::pair<int, int> table[] = {{0, 500}, {1, 50}, {2, 5}, {3, 0}, {4, 0}, {-1, 5}};
    for (const auto& [speed, pause] : table)
        EXPECT_EQ(StepPauseMilliseconds(speed), pause);
}

// The runner's worker and the test thread share only what the runner guards,
// so these tests also run under ThreadSanitizer.
class BuildRunnerTest : public test::DefaultSettingsTest {
protected:
    // The speed is chosen in the settings model and stays chosen for later reads of it. Other
    // choices made before the call, such as a build method, go into the plan as well. The seed
    // feeds the planner alone, so the same settings and seed give the same order.
    BuildOrder PlanAt(int speed, uint32_t seed) {
        Choose(kSpeedList, speed);
        CRandomGenerator planner(seed);
        BuildPlan plan = PlanBuild(ReadBuildSettings(model), planner);
        EXPECT_FALSE(plan.IsRefused()) << RefusalText(plan.shortage);
        return std::move(*plan.order);
    }

    // The world the same order gives when run to its end on this thread.
    static WorldState BuiltNow(const BuildOrder& order) {
        WorldState world;
        // No seed is given here. The worker draws from another generator, so the two boards can
        // match only because the order itself fixes the draws.
        CRandomGenerator random;
        CSilentBuildSteps steps;
        RunOrderNow(order, world, random, steps);
        return world;
    }

    // Collects news until the finished world arrives; bounded so that a hang
    // fails instead of blocking the suite.
    BuildNews CollectUntilFinished() {
        BuildNews all;
        // The steady clock cannot be set back or forward, so the minute is a real minute. When it
        // runs out, finished is still empty, and the callers assert on that before they read the
        // world.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (!all.finished && Clock::now() < deadline) {
            BuildNews news = runner.TakeNews();
            // TakeNews hands over only what came since the last call, so the parts are joined in
            // the order they arrive.
            all.steps.insert(all.steps.end(), news.steps.begin(), news.steps.end());
            // The loop ends at the first news with a world, so this never replaces a world with
            // nothing.
            all.finished = news.finished;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return all;
    }

    CBuildRunner runner;
};

TEST_F(BuildRunnerTest, InstantOrderFinishesOnTheCallingThreadWithTheInterfaceGenerator) {
    const BuildOrder order = PlanAt(BuildSpeed::Instant, 7);
    WorldState world;
    // This generator and the one of the replay both start at state 1. Their states after the two
    // builds can therefore be compared, and a state other than 1 shows that the build used the
    // generator it was given.
    CRandomGenerator interfaceRandom(1);
    EXPECT_EQ(runner.Start(order, world, interfaceRandom), BuildStart::Finished);
    EXPECT_FALSE(runner.IsRunning());

    WorldState replay;
    CRandomGenerator replayRandom(1);
    CSilentBuildSteps steps;
    RunOrderNow(order, replay, replayRandom, steps);
    EXPECT_EQ(world.mainBoard, replay.mainBoard);
    EXPECT_EQ(interfaceRandom.State(), replayRandom.State()) << "the job reseeded and drew from it";
    EXPECT_NE(interfaceRandom.State(), 1u);
}

TEST_F(BuildRunnerTest, WatchedOrderPublishesItsStepsThenTheSameWorldAsABuildNow) {
    runner.SetSpeed(BuildSpeed::Fast);
    const BuildOrder order = PlanAt(BuildSpeed::Fast, 11);
    WorldState world;
    // The forest is a marker: it is on the board before Start and must be gone right after it,
    // while the build is still going on in the worker.
    world.mainBoard.SetTerrain(2, 2, TerrainKind::Forest);
    CRandomGenerator interfaceRandom(5);
    ASSERT_EQ(runner.Start(order, world, interfaceRandom), BuildStart::Watched);
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_EQ(world.mainBoard.Terrain(2, 2), TerrainKind::Empty)
        << "the caller shows the cleared board";
    EXPECT_EQ(interfaceRandom.State(), 5u) << "the worker draws from a generator of its own";

    // A few watched steps, then the rest without pauses.
    while (runner.TakeNews().steps.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runner.SetSpeed(BuildSpeed::Instant);
    const BuildNews news = CollectUntilFinished();
    ASSERT_TRUE(news.finished);
    runner.Join();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(news.finished->mainBoard, BuiltNow(order).mainBoard);
}

TEST_F(BuildRunnerTest, StepsArriveOldestFirstAndEachDiffersFromTheLast) {
    // Random Tiles changes the main board at every step.
    Choose(kMethodList, BuildMethod::RandomTiles);
    runner.SetSpeed(BuildSpeed::Fast);
    const BuildOrder order = PlanAt(BuildSpeed::Fast, 3);
    WorldState world;
    CRandomGenerator interfaceRandom;
    ASSERT_EQ(runner.Start(order, world, interfaceRandom), BuildStart::Watched);
    const BuildNews news = CollectUntilFinished();
    runner.Join();
    ASSERT_TRUE(news.finished);
    // The loop below compares neighbouring steps and would prove nothing on an empty or very short
    // list.
    ASSERT_GT(news.steps.size(), 10u);
    int sameAsFinished = 0;
    for (size_t i = 1; i < news.steps.size(); ++i) {
        EXPECT_NE(news.steps[i]->mainBoard, news.steps[i - 1]->mainBoard) << "step " << i;
        sameAsFinished += news.steps[i]->mainBoard == news.finished->mainBoard ? 1 : 0;
    }
    EXPECT_LE(sameAsFinished, 1) << "only the last step can equal the finished world";
}

TEST_F(BuildRunnerTest, AWatchedBuildRunAtOnceKeepsEveryStepTheWindowShows) {
    // Dice Islands: its steps show the island work board as well.
    runner.SetSpeed(BuildSpeed::Fast);
    // The watcher starts at 21, the same seed that PlanAt gets below, so both builds are planned
    // alike and can be compared step by step.
    CRandomGenerator watcher(21);
    const WatchedBuild watched = WatchBuildNow(ReadBuild(ReadBuildSettings(model)), watcher);
    WorldState world;
    CRandomGenerator interfaceRandom;
    ASSERT_EQ(runner.Start(PlanAt(BuildSpeed::Fast, 21), world, interfaceRandom),
              BuildStart::Watched);
    const BuildNews news = CollectUntilFinished();
    runner.Join();
    ASSERT_TRUE(news.finished);
    // The watched build holds the cleared board in front of the runner's steps. Step 0 of the news
    // is therefore step 1 of the watched build, and 30 steps of news go with 31 watched ones.
    ASSERT_EQ(watched.steps.size(), news.steps.size() + 1);
    EXPECT_EQ(watched.steps[0].board, world.mainBoard) << "the cleared board comes first";
    int islandSteps = 0;
    for (size_t i = 0; i < news.steps.size(); ++i) {
        const WorldState& shown = *news.steps[i];
        const WatchedStep& step = watched.steps[i + 1];
        EXPECT_EQ(step.board, shown.mainBoard) << "step " << i + 1;
        const bool island = shown.viewMode == BoardViewMode::IslandPreview;
        // An assertion, because the island board is read next and exists only when both sides
        // agree that there is one.
        ASSERT_EQ(step.island.has_value(), island) << "step " << i + 1;
        if (island) {
            EXPECT_EQ(*step.island, shown.islandWorkBoard) << "step " << i + 1;
            ++islandSteps;
        }
    }
    EXPECT_GT(islandSteps, 0);
    EXPECT_EQ(watched.steps.back().board, news.finished->mainBoard);
}

TEST_F(BuildRunnerTest, StopEndsASlowBuildWithoutWaitingForItsPauses) {
    runner.SetSpeed(BuildSpeed::Slow);
    WorldState world;
    CRandomGenerator interfaceRandom;
    ASSERT_EQ(runner.Start(PlanAt(BuildSpeed::Slow, 9), world, interfaceRandom),
              BuildStart::Watched);
    // The clock starts after Start has returned, so only the stop is timed.
    const auto start = Clock::now();
    runner.Stop();
    EXPECT_FALSE(runner.IsRunning());
    // At Slow the build takes half a minute; stopped, it never pauses again.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(runner.TakeNews().steps.empty()) << "no step copies after the stop";
}

TEST_F(BuildRunnerTest, ARunnerBuildsAgainAfterAStopAndAfterAFinishedBuild) {
    WorldState world;
    CRandomGenerator interfaceRandom;
    runner.SetSpeed(BuildSpeed::Slow);
    ASSERT_EQ(runner.Start(PlanAt(BuildSpeed::Slow, 1), world, interfaceRandom),
              BuildStart::Watched);
    runner.Stop();
    for (uint32_t seed : {2u, 3u}) {
        // The runner is at Instant but the order is planned at Medium. An order planned at Instant
        // would finish inside Start and never reach the worker.
        runner.SetSpeed(BuildSpeed::Instant);
        const BuildOrder order = PlanAt(BuildSpeed::Medium, seed);
        ASSERT_EQ(runner.Start(order, world, interfaceRandom), BuildStart::Watched);
        const BuildNews news = CollectUntilFinished();
        runner.Join();
        ASSERT_TRUE(news.finished) << "seed " << seed;
        EXPECT_EQ(news.finished->mainBoard, BuiltNow(order).mainBoard) << "seed " << seed;
    }
}

TEST_F(BuildRunnerTest, DestroyingTheRunnerDuringABuildJoinsTheWorker) {
    // The runner is held by a pointer so that it can be destroyed at a chosen moment, while its
    // slow build is still running.
    auto owned = std::make_unique<CBuildRunner>();
    owned->SetSpeed(BuildSpeed::Slow);
    WorldState world;
    CRandomGenerator interfaceRandom;
    ASSERT_EQ(owned->Start(PlanAt(BuildSpeed::Slow, 4), world, interfaceRandom),
              BuildStart::Watched);
    owned.reset();  // a worker left running would end the process
}

}  // namespace
}  // namespace hexwright
