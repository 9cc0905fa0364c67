#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "board/BoardCell.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"
#include "board/WorldState.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"
#include "generate/TilePool.h"

#include "../balance/BalanceBoards.h"

namespace hexwright::test {

// Counts step notifications and runs an optional check at each one.
class CRecordingSteps final : public CBuildStepListener {
public:
    CRecordingSteps() = default;
    explicit CRecordingSteps(std::function<void()> onStep) : onStep_(std::move(onStep)) {}

    void ShowBuildStep() override {
        ++count;
        if (onStep_)
            onStep_();
    }

    int count = 0;

private:
    std::function<void()> onStep_;
};

// The number of draws that took a generator from one state to another, found
// by replaying the sequence; -1 if the end state is not reached within limit.
inline int DrawsBetween(uint32_t from, uint32_t to, int limit = 2'000'000) {
    CRandomGenerator replay(from);
    for (int draws = 0; draws <= limit; ++draws) {
        if (replay.State() == to)
            return draws;
        replay.RandomValue();
    }
    return -1;
}

// What a placement leaves behind, to hold its short cuts equal to the rules
// followed literally.
struct PlacementOutcome {
    CWorldBoard board;
    CTilePool pool;
    uint32_t state = 0;
    int steps = 0;

    friend bool operator==(const PlacementOutcome&, const PlacementOutcome&) = default;
};

// Runs place (context, pool) on board and pool with and without short cuts,
// from the same seed; returns what each left.
template <typename Place>
std::pair<PlacementOutcome, PlacementOutcome> PlaceBothWays(const CWorldBoard& board,
                                                            const CTilePool& pool, uint32_t seed,
                                                            Place place) {
    std::pair<PlacementOutcome, PlacementOutcome> outcomes;
    for (const ShortCuts shortCuts : {ShortCuts::Take, ShortCuts::Literal}) {
        PlacementOutcome& outcome = shortCuts == ShortCuts::Take ? outcomes.first : outcomes.second;
        WorldState world;
        world.mainBoard = board;
        outcome.pool = pool;
        CRandomGenerator random(seed);
        CRecordingSteps counted;
        BuildContext context{world, random, counted};
        context.shortCuts = shortCuts;
        place(context, outcome.pool);
        outcome.board = world.mainBoard;
        outcome.state = random.State();
        outcome.steps = counted.count;
    }
    return outcomes;
}

// A pool of these codes, front first.
inline CTilePool PoolOf(std::initializer_list<int> codes) {
    CTilePool pool;
    for (int code : codes)
        pool.PushBack(code);
    return pool;
}

// A pool of size land tiles that cycles through the seven land kinds,
// Pasture first.
inline CTilePool CyclingLandPool(int size) {
    CTilePool pool;
    for (int i = 0; i < size; ++i)
        pool.PushBack(1 + i % 7);
    return pool;
}

// A board of the given size type with every hex set to one terrain.
inline CWorldBoard FilledBoard(int sizeType, int terrain) {
    CWorldBoard board = SizedBoard(sizeType);
    board.ForEachHex([&](int x, int y) { board.SetTerrain(x, y, terrain); });
    return board;
}

// The hexes whose terrain or chip differ between two boards, in board order.
inline std::vector<HexPosition> ChangedHexes(const CWorldBoard& before, const CWorldBoard& after) {
    std::vector<HexPosition> changed;
    after.ForEachHex([&](int x, int y) {
        if (before.Terrain(x, y) != after.Terrain(x, y) ||
            before.Number(x, y) != after.Number(x, y)) {
            changed.push_back({x, y});
        }
    });
    return changed;
}

// Steps that append, at each step, the hexes of board whose terrain or chip
// changed since the step before (the first: since these steps were made).
inline CRecordingSteps RecordingChangedHexes(const CWorldBoard& board,
                                             std::vector<HexPosition>& changed) {
    auto shown = std::make_shared<CWorldBoard>(board);
    return CRecordingSteps([&board, &changed, shown] {
        for (const HexPosition hex : ChangedHexes(*shown, board))
            changed.push_back(hex);
        *shown = board;
    });
}

inline int CountHexes(const CWorldBoard& board, bool (*matches)(int terrain)) {
    int count = 0;
    board.ForEachHex([&](int x, int y) { count += matches(board.Terrain(x, y)) ? 1 : 0; });
    return count;
}

inline bool IsLandTerrain(int terrain) {
    return IsLand(terrain);
}
inline bool IsSeaTerrain(int terrain) {
    return terrain == TerrainKind::Sea;
}
inline bool IsEmptyTerrain(int terrain) {
    return terrain == TerrainKind::Empty;
}

}  // namespace hexwright::test

namespace hexwright {

// Lets test failures show a pool's codes.
inline void PrintTo(const CTilePool& pool, std::ostream* out) {
    *out << "{";
    for (int i = 0; i < pool.Size(); ++i)
        *out << (i > 0 ? ", " : "") << pool.At(i);
    *out << "}";
}

}  // namespace hexwright
