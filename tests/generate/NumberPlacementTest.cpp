/*
 * Checks how PlaceNumbers hands out a pool of chips over a board under different rules. A test
 * prepares a sea board with a few land hexes, or a random one, and calls Place, which seeds the
 * generator and passes the world, generator and step recorder on. It then judges the chips on the
 * board, the rest of the pool, and the draws and steps spent. Small boards pin exact outcomes,
 * while random ones try the rules over many seeds. Place does not zero the step count;
 * LayRandomBoard or a new recorder does.
 */
#include "generate/NumberPlacement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "PlacementTest.h"

namespace hexwright {
namespace {

using test::CRecordingSteps;
using test::PoolOf;

bool IsRed(int chip) {
    return chip == 6 || chip == 8;
}

class NumberPlacementTest : public test::PlacementTest {
protected:
    // Sea takes no chip, so only the hexes a test turns into land through SetLand compete for the
    // pool.
    void SetUp() override { world.mainBoard = test::FilledBoard(6, TerrainKind::Sea); }

    void SetLand(std::initializer_list<HexPosition> hexes, int terrain = TerrainKind::Pasture) {
        for (const HexPosition hex : hexes)
            world.mainBoard.SetTerrain(hex.x, hex.y, terrain);
    }

    // The pool is used up in place: a caller can look at what is left, but needs a newly filled
    // pool for each run.
    void Place(CTilePool& pool, int rule, uint32_t seed = 5) {
        PlaceFrom(seed, [&](BuildContext& context) { PlaceNumbers(context, pool, rule); });
    }

    int Chip(int x, int y) const { return world.mainBoard.Number(x, y); }

    // Steps start again from (x, y) for each direction because StepInDirection moves its
    // arguments. Neighbours without a chip are skipped, and an own chip of 0 matches neither
    // predicate used here, being neither red nor equal to a chip above 0.
    bool HasNeighbourWith(int x, int y, bool (*matches)(int own, int other)) const {
        for (int d = 0; d < 6; ++d) {
            int nx = x, ny = y;
            StepInDirection(nx, ny, d);
            if (Chip(nx, ny) > 0 && matches(Chip(x, y), Chip(nx, ny)))
                return true;
        }
        return false;
    }
};

TEST_F(NumberPlacementTest, AnyCombinationLaysThePoolInOrder) {
    world.mainBoard = test::FilledBoard(6, TerrainKind::Fields);
    SetLand({{4, 2}}, TerrainKind::Desert);
    std::vector<int> chips;
    CTilePool pool;
    for (int i = 0; i < 18; ++i) {
        chips.push_back(test::kChipValues[i % 10]);
        pool.PushBack(chips.back());
    }
    Place(pool, NumberRule::AnyCombination);

    std::vector<int> laid;
    // Reads the board in the order in which hexes are served, so the list must equal the pool from
    // front to back, with the desert left out.
    world.mainBoard.ForEachHexBottomUp([&](int x, int y) {
        if (world.mainBoard.Terrain(x, y) != TerrainKind::Desert)
            laid.push_back(Chip(x, y));
    });
    EXPECT_EQ(laid, chips);
    EXPECT_EQ(Chip(4, 2), 0);
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(steps.count, 18);
    // This rule turns no chip down, so nothing is shuffled or swapped and the generator stays at
    // its seed.
    EXPECT_EQ(draws, 0);
}

TEST_F(NumberPlacementTest, OnlyChipTakingLandGetsChips) {
    for (int rule : {NumberRule::AnyCombination, NumberRule::NoRedNearOtherRed,
                     NumberRule::NoSameOrRedAdjacent}) {
        for (uint32_t seed = 0; seed < 30; ++seed) {
            CTilePool pool = LayRandomBoard(seed, 6, 12).numberPool;
            // Cleared after the board was laid, so an empty position is among those that must keep
            // the number 0.
            world.mainBoard.SetTerrain(4, 2, TerrainKind::Empty);
            Place(pool, rule, seed);
            int chipTaking = 0;
            world.mainBoard.ForEachHex([&](int x, int y) {
                if (TakesChip(world.mainBoard.Terrain(x, y))) {
                    ++chipTaking;
                    EXPECT_GT(Chip(x, y), 0) << x << "," << y;
                } else {
                    EXPECT_EQ(Chip(x, y), 0) << x << "," << y;
                }
            });
            // Only a lower bound: a hex whose first chip breaks the rule sends another step when
            // it swaps or gives up.
            EXPECT_GE(steps.count, chipTaking);
        }
    }
}

TEST_F(NumberPlacementTest, RulesHoldWhenThePoolOffersEnough) {
    const auto bothRed = [](int own, int other) { return IsRed(own) && IsRed(other); };
    const auto same = [](int own, int other) { return own == other; };
    for (uint32_t seed = 0; seed < 100; ++seed) {
        for (int rule : {NumberRule::NoRedNearOtherRed, NumberRule::NoSameOrRedAdjacent}) {
            // Laid anew for each rule, since the run before has emptied the pool and put its chips
            // on the board.
            CTilePool pool = LayRandomBoard(seed, 6, 19).numberPool;
            Place(pool, rule, seed);
            world.mainBoard.ForEachHex([&](int x, int y) {
                EXPECT_FALSE(HasNeighbourWith(x, y, bothRed)) << "seed " << seed;
                if (rule == NumberRule::NoSameOrRedAdjacent) {
                    EXPECT_FALSE(HasNeighbourWith(x, y, same)) << "seed " << seed;
                }
            });
        }
    }
}

TEST_F(NumberPlacementTest, RulesChangeTheOutcome) {
    // Guards the test above: the rules it compares must not all agree.
    int differing01 = 0, differing12 = 0;
    // Board, pool and generator all come from the same seed, so two boards of one round can differ
    // only through the rule.
    for (uint32_t seed = 0; seed < 10; ++seed) {
        CWorldBoard boards[3];
        for (int rule = 0; rule < 3; ++rule) {
            CTilePool pool = LayRandomBoard(seed, 6, 19).numberPool;
            Place(pool, rule, seed);
            boards[rule] = world.mainBoard;
        }
        differing01 += boards[0] == boards[1] ? 0 : 1;
        differing12 += boards[1] == boards[2] ? 0 : 1;
    }
    EXPECT_GT(differing01, 0);
    EXPECT_GT(differing12, 0);
}

// The two land hexes touch and both chips are 5, so no swap can ever help. The second hex spends
// all its attempts and then keeps the clashing chip, instead of staying bare.
TEST_F(NumberPlacementTest, HopelessRuleGivesUpAfterTenThousandAttempts) {
    SetLand({{4, 4}, {5, 3}});
    CTilePool pool = PoolOf({5, 5});
    Place(pool, NumberRule::NoSameOrRedAdjacent);

    EXPECT_EQ(Chip(4, 4), 5);
    EXPECT_EQ(Chip(5, 3), 5);
    // Each attempt: a shuffle of the one chip pushed back and a swap attempt
    // of two draws.
    EXPECT_EQ(draws, 10000 * 3);
    // One step for (4, 4), which is served first, and two for (5, 3), which gives up.
    EXPECT_EQ(steps.count, 3);
    EXPECT_TRUE(pool.IsEmpty());
}

// Partner (2, 4) lies apart; the current hex (7, 3) neighbours (6, 4).
TEST_F(NumberPlacementTest, SwapGivesThePoolsFrontToAnEarlierHex) {
    struct Case {
        int rule;
        int partner, neighbour, current;  // chips in the order they are drawn
        int partnerAfter, currentAfter;
    };
    // In the first case (7, 3) draws 8 beside the 6 on (6, 4). The 8 goes back to the pool and on
    // to (2, 4), whose 5 moves to (7, 3), where it may lie beside the 6. In the second case the
    // clash is 5 beside 5, and the partner's 3 resolves it.
    for (const Case c : {Case{NumberRule::NoRedNearOtherRed, 5, 6, 8, 8, 5},
                         Case{NumberRule::NoSameOrRedAdjacent, 3, 5, 5, 5, 3}}) {
        // Both cases run within one test, so the chips of the first must be wiped by hand.
        SetUp();
        SetLand({{2, 4}, {6, 4}, {7, 3}});
        std::vector<int> partnerShown;
        // The callback refers to this round's partnerShown, so each round must install its own
        // before placing.
        steps = CRecordingSteps([&] { partnerShown.push_back(Chip(2, 4)); });
        CTilePool pool = PoolOf({c.partner, c.neighbour, c.current});
        Place(pool, c.rule);

        EXPECT_EQ(Chip(2, 4), c.partnerAfter);
        EXPECT_EQ(Chip(6, 4), c.neighbour);
        EXPECT_EQ(Chip(7, 3), c.currentAfter);
        EXPECT_TRUE(pool.IsEmpty());
        // The partner's new chip shows only with the current hex's final step.
        EXPECT_EQ(partnerShown,
                  (std::vector<int>{c.partner, c.partner, c.partner, c.partnerAfter}));
    }
}

// The third hex finds the pool empty and is passed over without a step. The 9 and 10 lie apart and
// obey the rule at once, hence no draws.
TEST_F(NumberPlacementTest, HexesAfterAnEmptyPoolGetNoChip) {
    SetLand({{2, 4}, {6, 4}, {4, 0}});
    CTilePool pool = PoolOf({9, 10});
    Place(pool, NumberRule::NoSameOrRedAdjacent);
    EXPECT_EQ(Chip(2, 4), 9);
    EXPECT_EQ(Chip(6, 4), 10);
    EXPECT_EQ(Chip(4, 0), 0);
    EXPECT_EQ(steps.count, 2);
    EXPECT_EQ(draws, 0);
}

// Pools of one or two values under the strict rules: hexes whose every swap
// fails (jumped), hexes where a swap succeeds first (drawn, then asked again),
// and mixed red pools whose shuffles matter (redrawn on a copy of the pool):
// each short cut must place as the rules followed literally do.
TEST_F(NumberPlacementTest, ShortCutsPlaceAsTheRulesFollowedLiterally) {
    struct Case {
        std::vector<int> chips;
        int rule;
    };
    const Case cases[] = {{{5}, NumberRule::NoSameOrRedAdjacent},
                          {{6}, NumberRule::NoRedNearOtherRed},
                          {{8}, NumberRule::NoSameOrRedAdjacent},
                          {{6, 8}, NumberRule::NoRedNearOtherRed},
                          {{5, 6}, NumberRule::NoSameOrRedAdjacent},
                          {{3, 3, 3, 11}, NumberRule::NoSameOrRedAdjacent},
                          {{5, 9}, NumberRule::NoSameOrRedAdjacent},
                          {{4, 5, 9}, NumberRule::NoSameOrRedAdjacent},
                          {{2, 4, 5, 9}, NumberRule::NoSameOrRedAdjacent}};
    int hopelessHexes = 0;
    for (const Case& c : cases) {
        for (uint32_t seed = 0; seed < 8; ++seed) {
            LayRandomBoard(seed, 6, 10 + seed);
            // One chip for each hex, so that the last hexes draw from the
            // smallest pools.
            CTilePool pool;
            // The pool's own size picks the next value, so the chips repeat in turn: {4, 5, 9}
            // gives 4, 5, 9, 4, 5 for five hexes.
            world.mainBoard.ForEachHex([&](int x, int y) {
                if (TakesChip(world.mainBoard.Terrain(x, y)))
                    pool.PushBack(c.chips[pool.Size() % c.chips.size()]);
            });
            // Both runs start from the same board, pool and seed, so a short cut that places
            // differently makes the two results unequal.
            const auto [shortCut, literal] = test::PlaceBothWays(
                world.mainBoard, pool, seed, [&](BuildContext& context, CTilePool& chips) {
                    PlaceNumbers(context, chips, c.rule);
                });
            EXPECT_TRUE(shortCut == literal) << "rule " << c.rule << ", seed " << seed;
            // A hex that gives up sends a second step.
            int chipTaking = 0;
            literal.board.ForEachHex([&](int x, int y) {
                chipTaking += TakesChip(literal.board.Terrain(x, y)) ? 1 : 0;
            });
            hopelessHexes += literal.steps - chipTaking;
        }
    }
    EXPECT_GT(hopelessHexes, 0);
}

}  // namespace
}  // namespace hexwright
