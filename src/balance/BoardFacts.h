#pragma once

#include <algorithm>
#include <array>

#include "balance/WorldStatistics.h"
#include "board/BoardCell.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

// What counts on a board for its fairness, written once for the statistics,
// which measure a whole board, and for the rearranging search's tally, which
// keeps the same figures up to date while it swaps.
namespace hexwright {

// Board order: by row, then by column.
inline bool ComesBefore(HexPosition a, HexPosition b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

// What a pair of neighbouring hexes with chips a and b counts as; nothing
// when either has no chip.
inline NeighbourPairs PairOfChips(int a, int b) {
    if (a == 0 || b == 0)
        return {};
    return {IsRedChip(a) && IsRedChip(b), a == b, a + b == 14 && (a == 2 || a == 12)};
}

// The numbers a resource must not hold twice.
inline bool IsTalliedNumber(int number) {
    return number > 0 && number < 13;
}

// Largest minus smallest pips among the traded resources present; 0 with
// fewer than two of them.
inline int PipSpread(const std::array<ResourceFigures, kResourceCount>& resources) {
    int present = 0;
    int smallest = 0;
    int largest = 0;
    for (int resource = 0; resource < kTradedResourceCount; ++resource) {
        const ResourceFigures& figures = resources[resource];
        if (figures.hexes == 0)
            continue;
        smallest = present == 0 ? figures.pips : std::min(smallest, figures.pips);
        largest = present == 0 ? figures.pips : std::max(largest, figures.pips);
        ++present;
    }
    return present < 2 ? 0 : largest - smallest;
}

// Every corner touching land, each once and in this order: from the first of
// its land hexes in board order, the hex with its neighbours in directions d
// and d + 1 for d = 0 to 5. `hexes` are the board's hexes in board order.
template <typename Hexes, typename IsLandAt, typename Visit>
void ForEachCorner(const Hexes& hexes, const IsLandAt& isLandAt, const Visit& visit) {
    for (const HexPosition hex : hexes) {
        if (!isLandAt(hex))
            continue;
        for (int direction = 0; direction < 6; ++direction) {
            const HexPosition first = Neighbour(hex, direction);
            const HexPosition second = Neighbour(hex, TurnDirection(direction, 1));
            if ((isLandAt(first) && ComesBefore(first, hex)) ||
                (isLandAt(second) && ComesBefore(second, hex))) {
                continue;
            }
            visit(hex, first, second);
        }
    }
}

// The three places a harbour at a frame position serves: the one it faces,
// then the ones either side.
inline std::array<HexPosition, 3> HarbourLand(const CWorldBoard& board, HexPosition port) {
    const int facing = board.PortDirectionAt(port.x, port.y);
    return {Neighbour(port, facing), Neighbour(port, TurnDirection(facing, -1)),
            Neighbour(port, TurnDirection(facing, 1))};
}

// Whether a hex it serves makes a harbour unfair: a 2:1 harbour on a red chip
// of its own resource.
inline bool SpoilsHarbour(int portKind, int terrain, int number) {
    return portKind >= PortKind::Sheep && portKind <= PortKind::Wheat && terrain == portKind &&
           IsRedChip(number);
}

// How far one corner or group is past a bound: what the criteria add up.
inline int ExcessOver(int value, int bound) {
    return std::max(0, value - bound);
}
// Group sizes past the tally's last slot count as that slot.
inline int GroupExcess(int size, int maxGroup) {
    return ExcessOver(std::min(size, kGroupSizesTallied), maxGroup);
}

}  // namespace hexwright
