/*
 * Checks how the two sources of randomness in a build session depend on each other: the interface
 * generator, which ordinary builds draw from, and the walk of candidates, which balanced searches
 * go through. The walk takes up the generator's state when it is first used and then goes on by
 * itself. Choosing a balanced world affects only the generator, so that the next ordinary build
 * repeats that world, and starting over resets both.
 */
#include "builder/BuildSession.h"

#include <gtest/gtest.h>

#include "DefaultSettingsTest.h"
#include "builder/BuildCommand.h"

namespace hexwright {
namespace {

class BuildSessionTest : public test::DefaultSettingsTest {
protected:
    CWorldBoard OrdinaryBuild() {
        WorldState world;
        CSilentBuildSteps steps;
        EXPECT_EQ(BuildWorldNow(ReadBuildSettings(model), world, session.InterfaceRandom(), steps),
                  "");
        return world.mainBoard;
    }

    BalancedWorld Search() {
        BalancedSearchResult result = FindBalancedWorld(ReadBuildSettings(model), BalanceCriteria{},
                                                        session.BalancedCandidates());
        EXPECT_TRUE(result.world);
        return result.world.value_or(BalancedWorld{});
    }

    CBuildSession session{2024};
};

TEST_F(BuildSessionTest, CandidatesStartWhereTheOrdinaryBuildsLeftOffAndThenCarryOn) {
    OrdinaryBuild();
    OrdinaryBuild();
    const uint32_t afterBuilds = session.InterfaceRandom().State();
    EXPECT_EQ(session.BalancedCandidates().Next(), afterBuilds);

    const BalancedWorld first = Search();
    // Next shows the coming candidate without using it up: the second call below must give the
    // same value, although a choice and a build lie between.
    const uint32_t walkGoesOn = session.BalancedCandidates().Next();
    session.ChooseBalanced(first);
    OrdinaryBuild();
    // Neither the choice nor the builds after it move the walk back.
    EXPECT_EQ(session.BalancedCandidates().Next(), walkGoesOn);
    EXPECT_NE(walkGoesOn, afterBuilds);
}

TEST_F(BuildSessionTest, ChosenWorldIsWhatTheNextOrdinaryBuildMakes) {
    const BalancedWorld chosen = Search();
    session.ChooseBalanced(chosen);
    EXPECT_EQ(OrdinaryBuild(), chosen.board);
}

TEST_F(BuildSessionTest, StartingOverForgetsTheGeneratorAndTheWalk) {
    OrdinaryBuild();
    Search();
    session.StartOver(99);
    EXPECT_EQ(session.InterfaceRandom().State(), 99u);
    EXPECT_EQ(session.BalancedCandidates().Next(), 99u);
}

}  // namespace
}  // namespace hexwright
