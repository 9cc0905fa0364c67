#include "builder/BoardRearrangement.h"

#include <vector>

#include "balance/ShortfallTracker.h"

namespace hexwright {

namespace {

constexpr int kMovesPerCheck = 512;
// After this many moves without a new nearest board the search goes back to
// the nearest and strikes out afresh from there.
constexpr int kMovesBeforeReturning = 2000;
// Draws a move makes at most for a first place that breaks a criterion.
constexpr int kDrawsForABreakingPlace = 8;

// What may move: the hexes that carry a chip, the land tiles and the
// harbours.
struct MovablePlaces {
    std::vector<HexPosition> chips;
    std::vector<HexPosition> land;
    std::vector<HexPosition> harbours;

    explicit MovablePlaces(const CWorldBoard& board) {
        board.ForEachHex([&](int x, int y) {
            const BoardCell& cell = board.cells[y][x];
            if (IsLand(cell.terrain))
                land.push_back({x, y});
            if (cell.number != 0)
                chips.push_back({x, y});
        });
        board.ForEachFramePosition([&](int x, int y) {
            if (board.PortKindAt(x, y) != PortKind::NoPort)
                harbours.push_back({x, y});
        });
    }
};

// One move: two places of one kind to swap. Making a move twice undoes it.
struct Move {
    SwapKind kind = SwapKind::Chips;
    HexPosition a{};
    HexPosition b{};
};

class CMoveMaker {
public:
    CMoveMaker(const CWorldBoard& board, const BalanceCriteria& criteria)
        : places_(board), harbourMoves_(criteria.fairHarbours && places_.harbours.size() >= 2) {}

    bool CanMove() const { return places_.chips.size() >= 2 || places_.land.size() >= 2; }

    // A tile's chip goes where the tile went: chip swaps must keep drawing
    // among the hexes that carry one, never putting a chip on a desert.
    void Follow(const Move& move) {
        if (move.kind != SwapKind::Tiles)
            return;
        for (HexPosition& chip : places_.chips) {
            if (chip == move.a)
                chip = move.b;
            else if (chip == move.b)
                chip = move.a;
        }
    }

    Move Draw(const CShortfallTracker& board, CRandomGenerator& random) const {
        // Harbours matter to one criterion only: one move in eight.
        if (harbourMoves_ && random.RandomBelow(8) == 0)
            return Pick(SwapKind::Harbours, places_.harbours, random);
        if (places_.land.size() < 2 || (places_.chips.size() >= 2 && random.RandomBelow(2) == 0))
            return Pick(SwapKind::Chips, places_.chips, random, &board);
        return Pick(SwapKind::Tiles, places_.land, random, &board);
    }

private:
    // The first place is, when a few draws find one, a hex that breaks a
    // criterion: on a large board nearly all hexes are fine, and moving
    // those seldom helps.
    static Move Pick(SwapKind kind, const std::vector<HexPosition>& places,
                     CRandomGenerator& random, const CShortfallTracker* board = nullptr) {
        const int count = static_cast<int>(places.size());
        int first = random.RandomBelow(count);
        for (int draw = 1; board != nullptr && draw < kDrawsForABreakingPlace &&
                           !board->BreaksCriterion(places[static_cast<size_t>(first)]);
             ++draw) {
            first = random.RandomBelow(count);
        }
        // A different second place, every other one equally likely.
        const int second = (first + 1 + random.RandomBelow(count - 1)) % count;
        return {kind, places[static_cast<size_t>(first)], places[static_cast<size_t>(second)]};
    }

    MovablePlaces places_;
    bool harbourMoves_;
};

// Whether to keep a move that takes the board `worse` further from the
// criteria: one in 8 for a step of 1, halving with every further step, so the
// search leaves shallow dead ends but seldom climbs far. Integers only, so
// every platform draws the same.
bool AcceptWorse(int worse, CRandomGenerator& random) {
    const int shift = std::min(worse + 2, 15);
    return random.RandomValue() < (32768 >> shift);
}

}  // namespace

Rearrangement RearrangeBoard(const CWorldBoard& board, const BalanceCriteria& criteria,
                             CRandomGenerator& random, int moves,
                             const std::function<bool()>& keepGoing) {
    Rearrangement nearest{board, {}, 0};
    // Each move is judged by the tracker's shortfall, the same figure the
    // full statistics give, at a fraction of the cost on large boards.
    CShortfallTracker current(board, criteria);
    int nearestShortfall = current.Shortfall();
    CMoveMaker maker(board, criteria);
    int shortfall = nearestShortfall;
    int sinceNearest = 0;
    for (int move = 1; move <= moves && nearestShortfall > 0 && maker.CanMove(); ++move) {
        if (move % kMovesPerCheck == 0 && keepGoing && !keepGoing())
            break;
        const Move step = maker.Draw(current, random);
        current.Swap(step.kind, step.a, step.b);
        maker.Follow(step);
        const int next = current.Shortfall();
        if (next > shortfall && !AcceptWorse(next - shortfall, random)) {
            current.Swap(step.kind, step.a, step.b);
            maker.Follow(step);
        } else {
            shortfall = next;
        }
        if (shortfall < nearestShortfall) {
            nearestShortfall = shortfall;
            nearest.board = current.Board();
            sinceNearest = 0;
        } else if (++sinceNearest >= kMovesBeforeReturning) {
            current = CShortfallTracker(nearest.board, criteria);
            maker = CMoveMaker(nearest.board, criteria);
            shortfall = nearestShortfall;
            sinceNearest = 0;
        }
    }
    nearest.statistics = JudgedStatistics(nearest.board, criteria);
    nearest.failed = FailedCriteria(nearest.statistics, criteria);
    return nearest;
}

}  // namespace hexwright
