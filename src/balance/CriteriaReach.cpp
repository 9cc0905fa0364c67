#include "balance/CriteriaReach.h"

#include <algorithm>
#include <array>
#include <functional>

#include "balance/WorldStatistics.h"

namespace hexwright {

bool DistinctNumbersWithinReach(const CWorldBoard& board) {
    std::array<int, kResourceCount> chipHexes{};
    std::array<int, 13> chipsOfNumber{};
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        const int number = board.Number(x, y);
        if (!TakesChip(terrain) || number <= 0 || number >= 13)
            return;
        ++chipHexes[terrain - TerrainKind::Pasture];
        ++chipsOfNumber[number];
    });
    // Both sides count the same chips, so the totals agree; what remains is
    // that the k fullest rows never need more than the columns can give k rows.
    std::sort(chipHexes.begin(), chipHexes.end(), std::greater<>());
    int rows = 0;
    for (int k = 1; k <= kResourceCount; ++k) {
        rows += chipHexes[k - 1];
        int columns = 0;
        for (const int chips : chipsOfNumber)
            columns += std::min(chips, k);
        if (rows > columns)
            return false;
    }
    return true;
}

BalanceCriteria ReachableCriteria(const CWorldBoard& board, const BalanceCriteria& criteria) {
    BalanceCriteria reachable = criteria;
    reachable.distinctNumbers = criteria.distinctNumbers && DistinctNumbersWithinReach(board);
    return reachable;
}

bool CriteriaWithinReach(const CWorldBoard& board, const BalanceCriteria& criteria) {
    return ReachableCriteria(board, criteria) == criteria;
}

}  // namespace hexwright
