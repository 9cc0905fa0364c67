#include "builder/BalancedSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "DefaultSettingsTest.h"
#include "OrdinaryBuild.h"
#include "balance/CriteriaReach.h"
#include "balance/CriterionWords.h"
#include "builder/BoardRearrangement.h"
#include "builder/BuildCommand.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

class BalancedSearchTest : public test::DefaultSettingsTest {
protected:
    // The world an ordinary build makes from this interface generator state.
    CWorldBoard OrdinaryBuild(uint32_t state) {
        // The namespace is needed, because the plain name would find this method itself. A failed
        // build is reported below, and a default board is returned so that the test can go on.
        const std::optional<CWorldBoard> board = test::OrdinaryBuild(model, state);
        EXPECT_TRUE(board) << "state " << state;
        return board.value_or(CWorldBoard{});
    }
};

TEST_F(BalancedSearchTest, ChosenWorldIsTheOrdinaryBuildOfItsStateAtEverySpeed) {
    CCandidateStates states(1234);
    const BalancedSearchResult result =
        FindBalancedWorld(ReadBuildSettings(model), BalanceCriteria{}, states);
    ASSERT_TRUE(result.world);
    const BalancedWorld& world = *result.world;
    EXPECT_TRUE(world.Passes());
    EXPECT_EQ(FailedCriteria(ComputeWorldStatistics(world.board), BalanceCriteria{}), 0u);
    for (int speed : {BuildSpeed::Slow, BuildSpeed::Fast, BuildSpeed::Instant}) {
        Choose(kSpeedList, speed);
        EXPECT_EQ(OrdinaryBuild(world.generatorState), world.board) << "speed " << speed;
    }
}

TEST_F(BalancedSearchTest, SearchIsDeterministicAndContinuesWhereItStopped) {
    CCandidateStates first(77);
    CCandidateStates second(77);
    const BalancedSearchResult a =
        FindBalancedWorld(ReadBuildSettings(model), BalanceCriteria{}, first);
    const BalancedSearchResult b =
        FindBalancedWorld(ReadBuildSettings(model), BalanceCriteria{}, second);
    ASSERT_TRUE(a.world && b.world);
    EXPECT_EQ(a.world->generatorState, b.world->generatorState);
    EXPECT_EQ(a.world->board, b.world->board);
    EXPECT_EQ(first.Next(), second.Next());

    CCandidateStates replay(77);
    for (int i = 0; i < a.world->candidatesTried; ++i)
        replay.Take();
    EXPECT_EQ(replay.Next(), first.Next());
    const BalancedSearchResult next =
        FindBalancedWorld(ReadBuildSettings(model), BalanceCriteria{}, first);
    ASSERT_TRUE(next.world);
    EXPECT_NE(next.world->generatorState, a.world->generatorState);
}

TEST_F(BalancedSearchTest, CandidatesDoNotRepeat) {
    // The ordinary sequence of builds comes back to earlier worlds within a
    // few hundred; the candidates must stay distinct.
    Choose(kMethodList, BuildMethod::RandomTiles);
    CCandidateStates states(2024);
    std::set<std::string> codes;
    constexpr int kCandidates = 10000;
    // The set drops repeated codes, so its size is the number of distinct worlds. Of 10000
    // candidates at least 9900 must differ, which leaves room for a few chance repeats.
    for (int i = 0; i < kCandidates; ++i)
        codes.insert(EncodeWorldCode(OrdinaryBuild(states.Take())));
    EXPECT_GE(codes.size(), kCandidates * 99 / 100);
}

TEST_F(BalancedSearchTest, WithoutAPassingWorldKeepsTheEarliestOfTheFewestFailures) {
    BalanceCriteria strict;
    strict.maxCornerPips = 5;
    strict.maxGroup = 1;
    strict.maxPipSpread = 0;
    constexpr int kTries = 40;
    CCandidateStates states(5);
    const BalancedSearchResult result =
        FindBalancedWorld(ReadBuildSettings(model), strict, states, kTries);
    ASSERT_TRUE(result.world);
    EXPECT_FALSE(result.world->Passes());
    EXPECT_EQ(result.world->candidatesTried, kTries);

    CCandidateStates again(5);
    int fewest = kCriterionCount + 1;
    uint32_t earliest = 0;
    for (int i = 0; i < kTries; ++i) {
        const uint32_t state = again.Take();
        const CriterionSet failed =
            FailedCriteria(ComputeWorldStatistics(OrdinaryBuild(state)), strict);
        if (CountCriteria(failed) < fewest) {
            fewest = CountCriteria(failed);
            earliest = state;
        }
    }
    EXPECT_EQ(result.world->generatorState, earliest);
    EXPECT_EQ(CountCriteria(result.world->failed), fewest);
    EXPECT_EQ(states.Next(), again.Next());
}

TEST_F(BalancedSearchTest, BudgetBelowOneStillTriesOneCandidate) {
    BalanceCriteria impossible;
    impossible.maxCornerPips = 5;
    impossible.maxGroup = 1;
    CCandidateStates states(9);
    const BalancedSearchResult result =
        FindBalancedWorld(ReadBuildSettings(model), impossible, states, 0);
    ASSERT_TRUE(result.world);
    EXPECT_EQ(result.world->candidatesTried, 1);
    EXPECT_EQ(result.world->generatorState, 9u);
}

TEST_F(BalancedSearchTest, StoppedSearchKeepsTheBestSoFar) {
    BalanceCriteria impossible;
    impossible.maxCornerPips = 5;
    impossible.maxGroup = 1;
    CCandidateStates states(9);
    int heard = 0;
    const BalancedSearchResult result =
        FindBalancedWorld(ReadBuildSettings(model), impossible, states, 100, [&heard](int tried) {
            EXPECT_EQ(tried, ++heard);
            return tried < 7;
        });
    ASSERT_TRUE(result.world);
    EXPECT_EQ(result.world->candidatesTried, 7);
    EXPECT_EQ(heard, 7);
}

TEST_F(BalancedSearchTest, RefusedSettingsReportThePoolMessage) {
    model.Combo(kPastureList).Select(0);
    CCandidateStates states(3);
    const BalancedSearchResult result =
        FindBalancedWorld(ReadBuildSettings(model), BalanceCriteria{}, states);
    EXPECT_FALSE(result.world);
    EXPECT_EQ(RefusalText(result.shortage).substr(0, 30), "The land pool is too small by ");
}

// What rearranging may not change: the land and sea shape, the harbour
// positions and facings, and how many of each tile, chip and harbour kind.
struct Inventory {
    std::vector<int> shape;  // per hex: land, sea or empty; per frame position: its port facing
    std::multiset<int> tiles;
    std::multiset<int> chips;
    std::multiset<int> harbours;

    explicit Inventory(const CWorldBoard& board) {
        board.ForEachHex([&](int x, int y) {
            const BoardCell& cell = board.cells[y][x];
            // All land becomes 1, so exchanging forest and hills leaves the shape equal, while
            // moving land to a sea hex changes it. The order of the walk ties each entry to its
            // hex.
            shape.push_back(IsLand(cell.terrain) ? 1 : cell.terrain);
            tiles.insert(cell.terrain);
            chips.insert(cell.number);
        });
        board.ForEachFramePosition([&](int x, int y) {
            const int kind = board.PortKindAt(x, y);
            // -1 marks a frame position without a port. Facings run from 0 to 5, so the two cannot
            // be confused. Kinds are left out here, because harbours may exchange them.
            shape.push_back(kind == PortKind::NoPort ? -1 : board.PortDirectionAt(x, y));
            harbours.insert(kind);
        });
    }
    // The shape is compared in order, but the multisets only by content, so pieces may change
    // places as long as none is added, lost or altered.
    friend bool operator==(const Inventory&, const Inventory&) = default;
};

TEST_F(BalancedSearchTest, RearrangingMeetsStrictCriteriaKeepingShapeAndPieces) {
    // Strict sets that whole candidates seldom meet, on the classic board.
    Choose(kPresetList, 1);
    BalanceCriteria noTouching;
    noTouching.maxGroup = 1;
    BalanceCriteria fairCorners;
    fairCorners.maxCornerPips = 10;
    fairCorners.limitMinCorner = true;
    fairCorners.minCornerPips = 5;
    BalanceCriteria fairSeats;
    fairSeats.limitSeatSpread = true;
    fairSeats.maxSeatSpread = 1;
    fairSeats.distinctNumbers = true;
    for (const BalanceCriteria& criteria : {noTouching, fairCorners, fairSeats}) {
        for (const uint32_t seed : {1u, 2u, 3u}) {
            CCandidateStates states(seed);
            const BalancedSearchResult result = SearchBalancedWorld(
                ReadBuildSettings(model), criteria, states, BalancedSearchBudget{});
            ASSERT_TRUE(result.world);
            const BalancedWorld& world = *result.world;
            EXPECT_TRUE(world.Passes()) << seed << ": " << DescribeFailures(world.failed, criteria);
            EXPECT_EQ(FailedCriteria(ComputeWorldStatistics(world.board), criteria), 0u);
            EXPECT_LE(world.candidatesTried, kFirstStageTries);
            // Chips travel with their tiles: none lands on a desert.
            EXPECT_EQ(StrayChipCount(world.board), 0) << seed;
            if (world.rearranged) {
                const CWorldBoard built = OrdinaryBuild(world.generatorState);
                EXPECT_NE(built, world.board);
                EXPECT_EQ(Inventory(built), Inventory(world.board)) << seed;
            }
            CCandidateStates again(seed);
            EXPECT_EQ(SearchBalancedWorld(ReadBuildSettings(model), criteria, again,
                                          BalancedSearchBudget{})
                          .world->board,
                      world.board)
                << "the same seed gives the same world";
        }
    }
}

// A search that never passes runs all its moves: tiles carry their chips
// wherever they go, and chip swaps keep to the hexes that carry one, so no
// chip ever lands on a desert.
TEST_F(BalancedSearchTest, ChipsStayOnChipTakingTilesThroughAWholeSearch) {
    BalanceCriteria hopeless;
    // A corner cannot have at most 5 and at least 15 pips, so these limits contradict each other
    // and the search cannot end early by passing.
    hopeless.maxCornerPips = 5;
    hopeless.limitMinCorner = true;
    hopeless.minCornerPips = 15;
    for (const int preset : {1, 7}) {
        Choose(kPresetList, preset);
        const CWorldBoard built = OrdinaryBuild(99);
        CRandomGenerator random(5);
        // RearrangeBoard is called directly, without the candidate stage, so its 4000 moves all
        // start from this one known board.
        const Rearrangement result = RearrangeBoard(built, hopeless, random, 4000);
        EXPECT_NE(result.failed, 0u);
        EXPECT_EQ(StrayChipCount(result.board), 0) << "preset " << preset;
        EXPECT_EQ(Inventory(result.board), Inventory(built)) << "preset " << preset;
    }
}

// The largest world has more chip hexes on some resource than there are
// numbers: the search meets every other criterion and reports that one missed.
TEST_F(BalancedSearchTest, ACriterionOutOfReachIsMissedAndTheOthersMet) {
    Choose(kPresetList, 7);
    BalanceCriteria criteria;
    criteria.distinctNumbers = true;
    criteria.maxGroup = 1;
    CCandidateStates states(3);
    const BalancedSearchResult result =
        SearchBalancedWorld(ReadBuildSettings(model), criteria, states, BalancedSearchBudget{});
    ASSERT_TRUE(result.world);
    EXPECT_FALSE(DistinctNumbersWithinReach(result.world->board));
    EXPECT_EQ(result.world->failed, CriterionBit(Criterion::DistinctNumbers))
        << DescribeFailures(result.world->failed, criteria);
    EXPECT_TRUE(result.world->rearranged);
}

TEST_F(BalancedSearchTest, FirstStageWorldsAndPureSearchesAreTodaysSearch) {
    BalanceCriteria strict;
    strict.twoTwelveApart = true;
    strict.maxCornerPips = 10;
    int firstStage = 0;
    int later = 0;
    for (const uint32_t seed : {4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u}) {
        CCandidateStates pure(seed);
        const BalancedSearchResult today =
            FindBalancedWorld(ReadBuildSettings(model), strict, pure);
        CCandidateStates withoutRearranging(seed);
        const BalancedSearchResult kept = SearchBalancedWorld(
            ReadBuildSettings(model), strict, withoutRearranging, {kDefaultBalancedTries, false});
        EXPECT_EQ(kept.world->board, today.world->board);
        EXPECT_FALSE(kept.world->rearranged);
        CCandidateStates rearranging(seed);
        const BalancedSearchResult found = SearchBalancedWorld(ReadBuildSettings(model), strict,
                                                               rearranging, BalancedSearchBudget{});
        if (today.world->candidatesTried <= kFirstStageTries) {
            ++firstStage;
            EXPECT_EQ(found.world->board, today.world->board) << seed;
            EXPECT_FALSE(found.world->rearranged);
        } else {
            ++later;
            EXPECT_TRUE(found.world->rearranged) << seed;
        }
    }
    // The seeds show both stages.
    EXPECT_GT(firstStage, 0);
    EXPECT_GT(later, 0);
}

// Every inland corner at least 15 pips: rearranging seldom gets there, whole
// worlds now and then do. When rearranging misses, the search goes on with
// whole worlds up to the tries asked for, and finds what a search without
// rearranging finds; when none passes, it counts every world it tried.
TEST_F(BalancedSearchTest, WhenRearrangingMissesWholeWorldsGoOnUpToTheTries) {
    BalanceCriteria richCorners;
    richCorners.limitMinCorner = true;
    richCorners.minCornerPips = 15;
    struct Case {
        uint32_t seed;
        int tries;
    };
    for (const Case c : {Case{1, kDefaultBalancedTries}, Case{2, 60}}) {
        SCOPED_TRACE(c.seed);
        CCandidateStates pure(c.seed);
        const BalancedSearchResult whole =
            SearchBalancedWorld(ReadBuildSettings(model), richCorners, pure, {c.tries, false});
        CCandidateStates rearranging(c.seed);
        std::vector<int> heard;
        const BalancedSearchResult found = SearchBalancedWorld(
            ReadBuildSettings(model), richCorners, rearranging, {c.tries, true}, [&](int tried) {
                heard.push_back(tried);
                return true;
            });
        ASSERT_TRUE(found.world && whole.world);
        EXPECT_GT(whole.world->candidatesTried, kFirstStageTries);
        EXPECT_EQ(found.world->candidatesTried, whole.world->candidatesTried);
        EXPECT_EQ(rearranging.Next(), pure.Next());
        EXPECT_EQ(heard.back(), found.world->Passes() ? found.world->candidatesTried - 1
                                                      : found.world->candidatesTried);
        if (whole.world->Passes()) {
            EXPECT_TRUE(found.world->Passes());
            EXPECT_EQ(found.world->board, whole.world->board);
            EXPECT_FALSE(found.world->rearranged);
        } else {
            EXPECT_EQ(found.world->candidatesTried, c.tries);
            EXPECT_FALSE(found.world->Passes());
        }
    }
}

// A front end that cannot wait for a search's end (the page's worker ends
// at Stop) offers the best it last heard: that must be the world the search
// gives when it stops there, in every stage, and the world a search of as
// many tries gives.
TEST_F(BalancedSearchTest, TheBestHeardIsTheWorldTheSearchGivesWhenItStops) {
    BalanceCriteria impossible;
    impossible.maxCornerPips = 5;
    impossible.maxGroup = 1;
    BalanceCriteria richCorners;
    richCorners.limitMinCorner = true;
    richCorners.minCornerPips = 15;
    struct Case {
        BalanceCriteria criteria;
        uint32_t seed;
        BalancedSearchBudget budget;
    };
    // The count of keepGoing's answers before it says stop: in the first
    // stage, at its end, while rearranging, in the later whole worlds, never.
    const int stops[] = {1, 4, kFirstStageTries, kFirstStageTries + 3, 40, 300, 1 << 30};
    for (const Case& c : {Case{impossible, 9, {60, true}}, Case{richCorners, 2, {60, true}},
                          Case{impossible, 5, {60, false}}}) {
        for (const int stop : stops) {
            SCOPED_TRACE(testing::Message() << c.seed << " " << c.budget.rearrange << " " << stop);
            CCandidateStates states(c.seed);
            std::optional<BalancedWorld> heard;
            int answers = 0;
            int lastTried = 0;
            const BalancedSearchResult result = SearchBalancedWorld(
                ReadBuildSettings(model), c.criteria, states, c.budget,
                [&](int tried) {
                    lastTried = tried;
                    return ++answers < stop;
                },
                [&](const BalancedWorld& best) { heard = best; });
            ASSERT_TRUE(result.world && heard);
            EXPECT_EQ(heard->board, result.world->board);
            EXPECT_EQ(heard->generatorState, result.world->generatorState);
            EXPECT_EQ(heard->failed, result.world->failed);
            EXPECT_EQ(heard->rearranged, result.world->rearranged);
            if (!c.budget.rearrange) {
                CCandidateStates again(c.seed);
                EXPECT_EQ(FindBalancedWorld(ReadBuildSettings(model), c.criteria, again, lastTried)
                              .world->board,
                          heard->board);
            }
        }
    }
}

}  // namespace
}  // namespace hexwright
