/*
 * Checks the way from the interface's settings to a finished world. ReadBuildSettings takes the
 * model's choices, ReadBuild or PlanBuild turns them into a plan that holds either a shortage or
 * an order, and BuildWorldNow goes on to run the order's job. The interface generator shuffles the
 * pools and then gives the job its seed, so the number and order of its draws decide the world.
 * Several tests therefore replay the draws on a second generator with the same seed and compare
 * values and states.
 */
#include "builder/BuildCommand.h"

#include <gtest/gtest.h>

#include "DefaultSettingsTest.h"
#include "generate/RunBuildJob.h"

namespace hexwright {
namespace {

using namespace ControlId;

class BuildCommandTest : public test::DefaultSettingsTest {
protected:
    // Lists of the land pool sit on their own control page, so they are reached by page and id.
    // The entry index is used as the tile count.
    void ChooseLand(int id, int count) { model.Combo(ControlPage::LandPool, id).Select(count); }

    // A generator that has made `draws` draws after seeding.
    static CRandomGenerator After(uint32_t seed, int draws) {
        // Returned by value, so a test can draw the expected seed from it and then compare the
        // state after that draw as well.
        CRandomGenerator random(seed);
        for (int i = 0; i < draws; ++i)
            random.RandomValue();
        return random;
    }

    CSilentBuildSteps steps;
};

// Builds a world first, so that the boards and the generator hold something a refused build could
// disturb, and then compares them with copies taken just before it.
TEST_F(BuildCommandTest, RefusedBuildChangesNothingAndDrawsNothing) {
    WorldState world;
    CRandomGenerator interfaceRandom(99);
    // The result is the refusal text, and an empty one means the world was built.
    ASSERT_TRUE(BuildWorldNow(ReadBuildSettings(model), world, interfaceRandom, steps).empty());
    ChooseLand(kPastureList, 0);  // 16 land tiles for 20
    const WorldState before = world;
    const std::string settings = model.BuildSettingsText();
    const uint64_t revision = model.Revision();
    const uint32_t state = interfaceRandom.State();

    const std::string refusal =
        BuildWorldNow(ReadBuildSettings(model), world, interfaceRandom, steps);
    // 20 tiles wanted less 16 in the pool is 4. The first 38 characters are exactly this sentence,
    // so more text may follow it.
    EXPECT_EQ(refusal.substr(0, 38), "The land pool is too small by 4 tiles.");
    EXPECT_EQ(interfaceRandom.State(), state);
    EXPECT_EQ(world.mainBoard, before.mainBoard);
    EXPECT_EQ(world.islandWorkBoard, before.islandWorkBoard);
    EXPECT_EQ(model.BuildSettingsText(), settings);
    EXPECT_EQ(model.Revision(), revision);
}

// Starts with no land, which asks for more sea than there is. The offered count must be the exact
// limit: one tile fewer is still refused, and the count itself builds.
TEST_F(BuildCommandTest, TooLittleSeaNamesTheFewestLandTilesThatFit) {
    model.OnSliderMoved(kTileSlider, 0);
    const BuildPlan refused = ReadBuild(ReadBuildSettings(model));
    ASSERT_TRUE(refused.IsRefused());
    ASSERT_TRUE(refused.landTilesThatFit.has_value());
    const int land = *refused.landTilesThatFit;
    model.OnSliderMoved(kTileSlider, land - 1);
    EXPECT_TRUE(ReadBuild(ReadBuildSettings(model)).IsRefused());
    model.OnSliderMoved(kTileSlider, land);
    EXPECT_FALSE(ReadBuild(ReadBuildSettings(model)).IsRefused());

    // Other shortfalls have no land count to offer.
    ChooseLand(kPastureList, 0);
    EXPECT_FALSE(ReadBuild(ReadBuildSettings(model)).landTilesThatFit.has_value());
    // The pool shortage is found before the sea is looked at, so neither sea answer is filled in.
    EXPECT_FALSE(ReadBuild(ReadBuildSettings(model)).seaCannotFit) << "the land pool refuses first";
}

TEST_F(BuildCommandTest, TooLittleSeaThatNoLandCountFixesSaysSo) {
    // A land pool smaller than the land the sea would need, all of it used.
    model.OnSliderMoved(kTileSlider, 0);
    // Read while the land pool is still whole, since the smaller pool below gives no such count.
    const int land = *ReadBuild(ReadBuildSettings(model)).landTilesThatFit;
    for (const int id : {kPastureList, kMountainsList, kForestList, kHillsList})
        ChooseLand(id, 0);
    model.OnSliderMoved(kTileSlider, 4);  // the four fields left
    // Guards the setup: were four land tiles enough for the sea, the build would not be refused.
    // With all four used, the pool cannot supply the extra land that would make up for the missing
    // sea.
    ASSERT_LT(4, land);
    const BuildPlan refused = ReadBuild(ReadBuildSettings(model));
    ASSERT_TRUE(refused.IsRefused());
    EXPECT_FALSE(refused.landTilesThatFit.has_value());
    EXPECT_TRUE(refused.seaCannotFit) << RefusalText(refused.shortage);
}

// Shows which lists hand over their entry index as it is and which convert it. Island count entry
// 5 becomes 6, minimum area entry 19 becomes 20, and the hill slider's 37 becomes 0.37, while
// bonuses and ports keep their numbers.
TEST_F(BuildCommandTest, JobCarriesTheConvertedSettings) {
    Choose(kInitialIslandCountList, 5);
    Choose(kInitialIslandDieList, 6);
    Choose(kInitialIslandExtraDieList, 7);
    Choose(kInitialIslandBonusList, 10);
    Choose(kRemainingIslandDieList, 3);
    Choose(kRemainingIslandBonusList, 5);
    Choose(kIslandCountList, 4);
    Choose(kMinIslandAreaList, 19);
    Choose(kNumbersList, 1);
    Choose(kPortsList, 7);
    model.OnSliderMoved(kHillSlider, 37);
    model.OnSliderMoved(kTileSlider, 18);

    CRandomGenerator random(5);
    const BuildPlan plan = PlanBuild(ReadBuildSettings(model), random);
    ASSERT_FALSE(plan.IsRefused()) << RefusalText(plan.shortage);
    const CBuildJob& job = plan.order->job;
    EXPECT_EQ(job.method, BuildMethod::DiceIslands);
    EXPECT_EQ(job.landTiles, 18);
    // Sea fills what the land leaves of the 39 hexes: 39 - 18 = 21.
    EXPECT_EQ(job.seaTiles, 21);
    EXPECT_EQ(job.portCount, 7);
    EXPECT_EQ(job.initialIslandCount, 6);
    EXPECT_EQ(job.initialIslandDie, 20);
    EXPECT_EQ(job.initialIslandExtraDie, 20);
    EXPECT_EQ(job.initialIslandBonus, 10);
    EXPECT_EQ(job.remainingIslandDie, 8);
    EXPECT_EQ(job.remainingIslandBonus, 5);
    EXPECT_DOUBLE_EQ(job.hillFactor, 0.37);
    EXPECT_EQ(job.islandCount, 6);
    EXPECT_EQ(job.minIslandArea, 20);
    EXPECT_EQ(job.numberRule, NumberRule::NoRedNearOtherRed);
    EXPECT_EQ(plan.order->sizeType, 1);
    EXPECT_TRUE(plan.order->runsInstantly);
}

// An index of -1 stands for no selection and must not reach the job as a method or number rule;
// entry 0 is used for both.
TEST_F(BuildCommandTest, MethodAndNumberListsWithoutASelectionBuildWithTheirFirstEntry) {
    model.MainCombo(kMethodList).Select(-1);
    model.MainCombo(kNumbersList).Select(-1);
    const BuildPlan plan = ReadBuild(ReadBuildSettings(model));
    ASSERT_FALSE(plan.IsRefused()) << RefusalText(plan.shortage);
    EXPECT_EQ(plan.order->job.method, BuildMethod::RandomTiles);
    EXPECT_EQ(plan.order->job.numberRule, NumberRule::AnyCombination);
}

TEST_F(BuildCommandTest, DieListsConvertEveryEntry) {
    const int initial[7] = {2, 4, 6, 8, 10, 12, 20};
    const int extra[8] = {0, 2, 4, 6, 8, 10, 12, 20};
    const int remaining[4] = {2, 4, 6, 8};
    // Eight steps cover the longest list, and the shorter ones wrap round. The extra die has a
    // leading 0, so its entries sit one place later: index 6 is a 20 in the initial list but a 12
    // in the extra one.
    for (int index = 0; index < 8; ++index) {
        Choose(kInitialIslandDieList, index % 7);
        Choose(kInitialIslandExtraDieList, index);
        Choose(kRemainingIslandDieList, index % 4);
        CRandomGenerator random(1);
        const CBuildJob job = PlanBuild(ReadBuildSettings(model), random).order->job;
        EXPECT_EQ(job.initialIslandDie, initial[index % 7]);
        EXPECT_EQ(job.initialIslandExtraDie, extra[index]);
        EXPECT_EQ(job.remainingIslandDie, remaining[index % 4]);
    }
}

TEST_F(BuildCommandTest, ShufflesEachPoolThenDrawsTheSeed) {
    // Default pools: 20 land tiles, 20 chips, 9 ports; Dice Islands gets the whole land pool.
    CRandomGenerator random(1234);
    const BuildPlan plan = PlanBuild(ReadBuildSettings(model), random);
    const CBuildJob& job = plan.order->job;
    EXPECT_EQ(job.landPool.Size(), 20);
    EXPECT_EQ(job.numberPool.Size(), 20);
    EXPECT_EQ(job.portPool.Size(), 9);
    // One draw per pool entry: 20 + 20 + 9 = 49. The seed is therefore the 50th draw, and equal
    // states afterwards show that planning draws nothing more.
    CRandomGenerator expected = After(1234, 49);
    EXPECT_EQ(job.seed, expected.RandomValue());
    EXPECT_EQ(random.State(), expected.State());
}

TEST_F(BuildCommandTest, RandomTilesGetsOneCodePerHex) {
    Choose(kMethodList, BuildMethod::RandomTiles);
    // The three deserts bring the pool to 23 tiles, one more than the 22 used, so the draw count
    // below shows that the whole pool is shuffled and not just the tiles taken.
    ChooseLand(kDesertList, 3);
    model.OnSliderMoved(kTileSlider, 22);
    CRandomGenerator random(77);
    const CBuildJob job = PlanBuild(ReadBuildSettings(model), random).order->job;
    // This method's pool covers the whole board, with sea as codes among the land: 22 land and 17
    // sea make 39.
    ASSERT_EQ(job.landPool.Size(), 39);
    int sea = 0;
    for (int i = 0; i < job.landPool.Size(); ++i)
        sea += job.landPool.At(i) == TerrainKind::Sea ? 1 : 0;
    EXPECT_EQ(sea, 17);
    // 23 land + 20 chips + 9 ports, then 39 codes again, then the seed.
    CRandomGenerator expected = After(77, 23 + 20 + 9 + 39);
    EXPECT_EQ(job.seed, expected.RandomValue());
}

TEST_F(BuildCommandTest, BoardsTakeTheirSizeTypes) {
    struct Case {
        int sizeType;
        int workBoardType;
    };
    const Case cases[] = {{0, 5}, {5, 5}, {6, 5}, {7, -1}, {10, 5}, {11, -1}, {12, -1}, {13, -1}};
    for (const Case& c : cases) {
        WorldState world;
        // A tile left from an earlier world, to show that preparing clears the main board as well
        // as setting its size type.
        world.mainBoard.SetTerrain(2, 2, TerrainKind::Forest);
        PrepareBoards(world, c.sizeType);
        EXPECT_EQ(world.mainBoard.sizeType, c.sizeType);
        EXPECT_EQ(world.mainBoard.Terrain(2, 2), TerrainKind::Empty);
        EXPECT_EQ(world.islandWorkBoard.sizeType, c.workBoardType) << "size " << c.sizeType;
    }
}

// Replays the build by hand, with one generator for planning and another for the job. An instant
// build must leave the interface generator in the job generator's final state, so the next build's
// draws continue from there and not from the planner's state.
TEST_F(BuildCommandTest, InstantBuildLeavesTheInterfaceGeneratorWhereTheJobEnded) {
    CRandomGenerator interfaceRandom(2024);
    WorldState world;
    ASSERT_TRUE(BuildWorldNow(ReadBuildSettings(model), world, interfaceRandom, steps).empty());

    CRandomGenerator planner(2024);
    BuildPlan plan = PlanBuild(ReadBuildSettings(model), planner);
    WorldState replay;
    PrepareBoards(replay, plan.order->sizeType);
    CRandomGenerator jobRandom;
    RunBuildJob(CBuildJob(plan.order->job), replay, jobRandom, steps);
    EXPECT_EQ(interfaceRandom.State(), jobRandom.State());
    EXPECT_NE(interfaceRandom.State(), planner.State());
    EXPECT_EQ(world.mainBoard, replay.mainBoard);
}

TEST_F(BuildCommandTest, SlowerBuildsLeaveTheInterfaceGeneratorAfterTheSeed) {
    for (int speed = 0; speed < 3; ++speed) {
        Choose(kSpeedList, speed);
        CRandomGenerator interfaceRandom(2024);
        WorldState world;
        ASSERT_TRUE(BuildWorldNow(ReadBuildSettings(model), world, interfaceRandom, steps).empty());
        // The 49 shuffling draws and the seed make 50. Unlike an instant build, the job's own
        // draws do not show in the interface generator.
        EXPECT_EQ(interfaceRandom.State(), After(2024, 50).State()) << "speed " << speed;

        Choose(kSpeedList, BuildSpeed::Instant);
        CRandomGenerator instantRandom(2024);
        WorldState instantWorld;
        BuildWorldNow(ReadBuildSettings(model), instantWorld, instantRandom, steps);
        // Speed may change where the interface generator ends, but not the world: the same
        // starting state gives the same main board.
        EXPECT_EQ(world.mainBoard, instantWorld.mainBoard) << "speed " << speed;
    }
}

TEST_F(BuildCommandTest, FinishBuildRunsOnceAfterTheBuild) {
    int finished = 0;
    WorldState world;
    CRandomGenerator random(3);
    BuildWorldNow(ReadBuildSettings(model), world, random, steps, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    ChooseLand(kPastureList, 0);
    BuildWorldNow(ReadBuildSettings(model), world, random, steps, [&] { ++finished; });
    // Still 1, because the second build is refused and must not call the finishing step.
    EXPECT_EQ(finished, 1);
}

TEST_F(BuildCommandTest, EveryPresetBuildsWithEveryMethod) {
    for (int preset = 1; preset <= 7; ++preset) {
        for (int method = 0; method < 4; ++method) {
            model.ApplySettingsText("");
            Choose(kPresetList, preset);
            Choose(kMethodList, method);
            WorldState world;
            // Gives each pair its own seed, from 10 to 73, so a failure can be repeated alone:
            // preset 3 with method 2 uses 32.
            CRandomGenerator random(preset * 10 + method);
            EXPECT_EQ(BuildWorldNow(ReadBuildSettings(model), world, random, steps), "")
                << "preset " << preset << " method " << method;
        }
    }
}

}  // namespace
}  // namespace hexwright
