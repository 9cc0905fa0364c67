/*
 * Compares the running shortfall kept by CShortfallTracker with one computed afresh from the whole
 * board. Boards are built from three presets with two build methods, and their movable places are
 * collected once. For four sets of criteria a new tracker then makes 300 random swaps, 7200 in
 * all, with a comparison after each. The seeds are fixed, so a failing swap can be reproduced from
 * the numbers in its message.
 */
#include "balance/ShortfallTracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "../builder/OrdinaryBuild.h"
#include "builder/BalancedSearch.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"

namespace hexwright {
namespace {

// Six ints in a row are easy to mix up. EveryCriterion(1, 9, 8, 0, 0, 5) means groups of at most
// 1, corners from 8 to 9 pips, pip and seat spreads of 0, and five seats.
BalanceCriteria EveryCriterion(int maxGroup, int maxCorner, int minCorner, int pipSpread,
                               int seatSpread, int seats) {
    BalanceCriteria criteria;
    for (int i = 0; i < kCriterionCount; ++i)
        criteria.SetOn(static_cast<Criterion>(i), true);
    criteria.maxGroup = maxGroup;
    criteria.maxCornerPips = maxCorner;
    criteria.minCornerPips = minCorner;
    criteria.maxPipSpread = pipSpread;
    criteria.maxSeatSpread = seatSpread;
    criteria.seats = seats;
    return criteria;
}

// One list for each kind of swap, so that both ends of a swap hold something of that kind.
struct Places {
    std::vector<HexPosition> chips;
    std::vector<HexPosition> land;
    std::vector<HexPosition> harbours;
};

Places MovablePlaces(const CWorldBoard& board) {
    Places places;
    board.ForEachHex([&](int x, int y) {
        // The two checks are independent: land without a chip can swap its tile but is no
        // candidate for a chip swap.
        if (IsLand(board.Terrain(x, y)))
            places.land.push_back({x, y});
        if (board.Number(x, y) != 0)
            places.chips.push_back({x, y});
    });
    board.ForEachFramePosition([&](int x, int y) {
        if (board.PortKindAt(x, y) != PortKind::NoPort)
            places.harbours.push_back({x, y});
    });
    return places;
}

// The list must not be empty, as there would be no valid index to return. Two draws may give the
// same place, so swaps of a place with itself can occur.
HexPosition Draw(const std::vector<HexPosition>& places, CRandomGenerator& random) {
    return places[static_cast<size_t>(random.RandomBelow(static_cast<int>(places.size())))];
}

// After every one of many random swaps of each kind the running shortfall
// equals the one measured from the whole board, and undoing a swap gives the
// board back; on boards small and large, with bounds tight and loose.
TEST(ShortfallTrackerTest, EqualsTheWholeBoardsShortfallAfterRandomSwaps) {
    const BalanceCriteria criteriaSets[] = {
        BalanceCriteria{},
        EveryCriterion(1, 9, 8, 0, 0, 5),
        EveryCriterion(2, 11, 5, 6, 2, 0),
        EveryCriterion(3, 12, 3, 12, 1, 8),
    };
    for (const int preset : {1, 4, 7}) {
        for (const int method : {BuildMethod::RandomTiles, BuildMethod::Rivers}) {
            CSettingsModel model;
            model.ApplySettingsText("");
            model.OnSelectionChanged(ControlId::kPresetList, preset);
            model.OnSelectionChanged(ControlId::kMethodList, method);
            const std::optional<CWorldBoard> board = test::OrdinaryBuild(model, 4242u + preset);
            // Ends the test if no board could be built, because the optional is dereferenced next.
            ASSERT_TRUE(board) << "preset " << preset;
            const Places places = MovablePlaces(*board);
            // With fewer than two harbours a harbour swap could never exchange two different
            // places.
            ASSERT_GE(places.harbours.size(), 2u);
            for (const BalanceCriteria& criteria : criteriaSets) {
                CShortfallTracker tracker(*board, criteria);
                // The seed does not depend on the criteria, so the four sets go through the same
                // sequence of swaps on a board.
                CRandomGenerator random(static_cast<uint32_t>(preset * 10 + method));
                for (int swap = 0; swap < 300; ++swap) {
                    const int which = random.RandomBelow(3);
                    const SwapKind kind = which == 0   ? SwapKind::Chips
                                          : which == 1 ? SwapKind::Tiles
                                                       : SwapKind::Harbours;
                    const std::vector<HexPosition>& from = kind == SwapKind::Chips ? places.chips
                                                           : kind == SwapKind::Tiles
                                                               ? places.land
                                                               : places.harbours;
                    // Drawn in separate statements, which fixes their order; as arguments of one
                    // call they could be evaluated in either order, and the sequence would vary
                    // between compilers.
                    const HexPosition a = Draw(from, random);
                    const HexPosition b = Draw(from, random);
                    // A copy, not a reference, so that it keeps the state from before the swap.
                    const CWorldBoard before = tracker.Board();
                    tracker.Swap(kind, a, b);
                    ASSERT_EQ(
                        tracker.Shortfall(),
                        CriteriaShortfall(JudgedStatistics(tracker.Board(), criteria), criteria))
                        << "preset " << preset << " method " << method << " swap " << swap;
                    // Every fourth swap is taken back, as a rejected move is.
                    if (swap % 4 == 3) {
                        // A swap is its own inverse, so the same call restores the board. If the
                        // running shortfall did not follow it back, the comparison after the next
                        // swap would show it.
                        tracker.Swap(kind, a, b);
                        ASSERT_EQ(tracker.Board(), before);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace hexwright
