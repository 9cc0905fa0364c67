#include "builder/BoardRearrangement.h"

#include <vector>

namespace hexwright {

namespace {

constexpr int kMovesPerCheck = 512;
// After this many moves without a new nearest board the search goes back to
// the nearest and strikes out afresh from there.
constexpr int kMovesBeforeReturning = 2000;

// What may move: the positions of chips, of land tiles and of harbours.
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
            if (board.PortKindAt(x, y) != NoPort)
                harbours.push_back({x, y});
        });
    }
};

void SwapChips(CWorldBoard& board, HexPosition a, HexPosition b) {
    std::swap(board.cells[a.y][a.x].number, board.cells[b.y][b.x].number);
}

void SwapTiles(CWorldBoard& board, HexPosition a, HexPosition b) {
    BoardCell& first = board.cells[a.y][a.x];
    BoardCell& second = board.cells[b.y][b.x];
    std::swap(first.terrain, second.terrain);
    std::swap(first.number, second.number);
}

void SwapHarbours(CWorldBoard& board, HexPosition a, HexPosition b) {
    const int kind = board.PortKindAt(a.x, a.y);
    board.SetPortKind(a.x, a.y, board.PortKindAt(b.x, b.y));
    board.SetPortKind(b.x, b.y, kind);
}

// One move: two places of one kind, and what swapping them does. Applying a
// move twice undoes it.
struct Move {
    void (*swap)(CWorldBoard&, HexPosition, HexPosition) = nullptr;
    HexPosition a{};
    HexPosition b{};

    void Apply(CWorldBoard& board) const { swap(board, a, b); }
};

class MoveMaker {
public:
    MoveMaker(const CWorldBoard& board, const BalanceCriteria& criteria)
        : places_(board), harbourMoves_(criteria.fairHarbours && places_.harbours.size() >= 2) {}

    bool CanMove() const { return places_.chips.size() >= 2 || places_.land.size() >= 2; }

    Move Draw(RandomGenerator& random) const {
        // Harbours matter to one criterion only: one move in eight.
        if (harbourMoves_ && random.RandomBelow(8) == 0)
            return Pick(SwapHarbours, places_.harbours, random);
        if (places_.land.size() < 2 || (places_.chips.size() >= 2 && random.RandomBelow(2) == 0))
            return Pick(SwapChips, places_.chips, random);
        return Pick(SwapTiles, places_.land, random);
    }

private:
    static Move Pick(void (*swap)(CWorldBoard&, HexPosition, HexPosition),
                     const std::vector<HexPosition>& places, RandomGenerator& random) {
        const int count = static_cast<int>(places.size());
        const int first = random.RandomBelow(count);
        // A different second place, every other one equally likely.
        const int second = (first + 1 + random.RandomBelow(count - 1)) % count;
        return {swap, places[static_cast<size_t>(first)], places[static_cast<size_t>(second)]};
    }

    MovablePlaces places_;
    bool harbourMoves_;
};

// Whether to keep a move that takes the board `worse` further from the
// criteria: one in 8 for a step of 1, halving with every further step, so the
// search leaves shallow dead ends but seldom climbs far. Integers only, so
// every platform draws the same.
bool AcceptWorse(int worse, RandomGenerator& random) {
    const int shift = std::min(worse + 2, 15);
    return random.RandomValue() < (32768 >> shift);
}

}  // namespace

Rearrangement RearrangeBoard(const CWorldBoard& board, const BalanceCriteria& criteria,
                             RandomGenerator& random, int moves,
                             const std::function<bool()>& keepGoing) {
    Rearrangement nearest{board, JudgedStatistics(board, criteria), 0};
    int nearestShortfall = CriteriaShortfall(nearest.statistics, criteria);
    const MoveMaker maker(board, criteria);
    CWorldBoard current = board;
    int shortfall = nearestShortfall;
    int sinceNearest = 0;
    for (int move = 1; move <= moves && nearestShortfall > 0 && maker.CanMove(); ++move) {
        if (move % kMovesPerCheck == 0 && keepGoing && !keepGoing())
            break;
        const Move step = maker.Draw(random);
        step.Apply(current);
        const WorldStatistics statistics = JudgedStatistics(current, criteria);
        const int next = CriteriaShortfall(statistics, criteria);
        if (next > shortfall && !AcceptWorse(next - shortfall, random)) {
            step.Apply(current);
        } else {
            shortfall = next;
        }
        if (shortfall < nearestShortfall) {
            nearestShortfall = shortfall;
            nearest.board = current;
            nearest.statistics = statistics;
            sinceNearest = 0;
        } else if (++sinceNearest >= kMovesBeforeReturning) {
            current = nearest.board;
            shortfall = nearestShortfall;
            sinceNearest = 0;
        }
    }
    nearest.failed = FailedCriteria(nearest.statistics, criteria);
    return nearest;
}

}  // namespace hexwright
