#pragma once

#include <array>
#include <vector>

#include "balance/BalanceCriteria.h"
#include "board/BoardCell.h"
#include "board/BoardShapes.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

namespace hexwright {

// What a rearranging move swaps between two places: the chips of two hexes,
// two whole land tiles (terrain with its chip), or the kinds of two harbours.
enum class SwapKind { Chips, Tiles, Harbours };

// How far a board is from the criteria (CriteriaShortfall), kept up to date
// while swaps move the board's contents about. A swap remeasures only what
// the two places touch: their pairs, corners, harbours, and the groups of
// the two terrains, so that a search of many thousand moves on a large board
// does not measure the whole board after each one (the seat draft alone is
// drawn afresh, as it reads every corner). Tiles must be swapped between land
// hexes, so that land and sea keep their shape.
class CShortfallTracker {
public:
    CShortfallTracker(const CWorldBoard& board, const BalanceCriteria& criteria);

    const CWorldBoard& Board() const { return board_; }
    // Always CriteriaShortfall(JudgedStatistics(Board(), criteria), criteria).
    int Shortfall() const;
    // Swapping the same two places again undoes a swap.
    void Swap(SwapKind kind, HexPosition a, HexPosition b);
    // Whether the hex has a part in missing a chosen criterion: in a pair,
    // corner or too large group that breaks one, or carrying a number its
    // resource has twice. The places worth moving first (min-conflicts).
    bool BreaksCriterion(HexPosition position) const;

private:
    static constexpr int kNone = -1;
    static constexpr int kMarginX = 4;
    static constexpr int kMarginY = 2;

    struct Hex {
        int terrain = TerrainKind::Empty;
        int number = 0;
        int pips = 0;
        std::array<int, 6> neighbours{};  // hex indices, kNone off the board
        std::array<int, 6> corners{};
        int cornerCount = 0;
    };
    struct Corner {
        std::array<int, 3> hexes{};  // kNone off the board
        bool inland = false;
    };
    struct Harbour {
        HexPosition position;
        int kind = 0;
        std::array<int, 3> land{};  // the hexes it serves, kNone off the board
    };

    int IndexAt(HexPosition position) const;
    void MeasureAll();
    // Adds (sign 1) or takes away (sign -1) what the chip-taking hex, the
    // corners, and the pairs of neighbouring chips contribute.
    void CountHex(int hex, int sign);
    void CountCorner(const Corner& corner, int sign);
    void CountPair(int first, int second, int sign);
    // Everything a swap of the two hexes can change, counted with sign.
    void CountAround(int first, int second, int sign);
    int TerrainGroupExcess(int terrain);
    bool InTooLargeGroup(int hex) const;
    int CornerPips(const Corner& corner) const;
    int UnfairHarbours() const;

    CWorldBoard board_;
    BalanceCriteria criteria_;
    std::array<std::array<int, kMaxBoardWidth + 2 * kMarginX>, kMaxBoardHeight + 2 * kMarginY>
        indices_{};
    std::vector<Hex> hexes_;
    std::vector<Corner> corners_;
    std::vector<Harbour> harbours_;
    std::vector<int> visited_;  // a flood fill's stamp per hex
    int stamp_ = 0;

    // The running figures behind the shortfall.
    std::array<ResourceFigures, kResourceCount> resources_{};  // hexes and pips
    std::array<std::array<int, 13>, kResourceCount> numbersOnResource_{};
    int repeatedNumbers_ = 0;
    NeighbourPairs pairs_;
    int cornerExcess_ = 0;      // pips above the max-corner bound, all corners
    int inlandCornerLack_ = 0;  // pips below the min-corner bound, inland corners
    std::array<int, kResourceCount> groupExcess_{};
    int unfairHarbours_ = 0;
};

}  // namespace hexwright
