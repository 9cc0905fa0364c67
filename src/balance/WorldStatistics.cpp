#include "balance/WorldStatistics.h"

#include <algorithm>

namespace hexwright {

namespace {

constexpr std::string_view kResourceNames[kResourceCount] = {"sheep", "ore",   "wood",
                                                             "clay",  "wheat", "gold"};

HexPosition Neighbour(HexPosition hex, int direction) {
    StepInDirection(hex.x, hex.y, direction);
    return hex;
}

bool IsLandAt(const CWorldBoard& board, HexPosition hex) {
    return board.IsOnBoard(hex.x, hex.y) && IsLand(board.Terrain(hex.x, hex.y));
}

bool ComesBefore(HexPosition a, HexPosition b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

int PipsAt(const CWorldBoard& board, HexPosition hex) {
    return ChipPips(board.Number(hex.x, hex.y));
}

void CountResources(const CWorldBoard& board, WorldStatistics& statistics) {
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        if (!TakesChip(terrain))
            return;
        ResourceFigures& figures = statistics.resources[terrain - Pasture];
        const int number = board.Number(x, y);
        ++figures.hexes;
        if (number != 0)
            ++figures.chips;
        figures.pips += ChipPips(number);
        if (IsRedChip(number))
            ++figures.red;
    });
}

int PipSpread(const WorldStatistics& statistics) {
    int present = 0;
    int smallest = 0;
    int largest = 0;
    for (int resource = 0; resource < kTradedResourceCount; ++resource) {
        const ResourceFigures& figures = statistics.resources[resource];
        if (figures.hexes == 0)
            continue;
        smallest = present == 0 ? figures.pips : std::min(smallest, figures.pips);
        largest = present == 0 ? figures.pips : std::max(largest, figures.pips);
        ++present;
    }
    return present < 2 ? 0 : largest - smallest;
}

// Keeps the best corners sorted by value; a later corner of equal value goes
// behind the earlier ones.
void OfferCorner(const BoardCorner& corner, WorldStatistics& statistics) {
    constexpr int capacity = WorldStatistics::kBestCornerCount;
    int& count = statistics.bestCornerCount;
    auto& best = statistics.bestCorners;
    if (count == capacity && corner.pips <= best[capacity - 1].pips)
        return;
    int slot = std::min(count, capacity - 1);
    while (slot > 0 && best[slot - 1].pips < corner.pips) {
        best[slot] = best[slot - 1];
        --slot;
    }
    best[slot] = corner;
    count = std::min(count + 1, capacity);
}

// Every corner touching land, each counted once: from the first of its land
// hexes in board order.
void MeasureCorners(const CWorldBoard& board, WorldStatistics& statistics) {
    board.ForEachHex([&](int x, int y) {
        const HexPosition hex{x, y};
        if (!IsLandAt(board, hex))
            return;
        for (int direction = 0; direction < 6; ++direction) {
            const HexPosition first = Neighbour(hex, direction);
            const HexPosition second = Neighbour(hex, TurnDirection(direction, 1));
            if ((IsLandAt(board, first) && ComesBefore(first, hex)) ||
                (IsLandAt(board, second) && ComesBefore(second, hex))) {
                continue;
            }
            const BoardCorner corner{
                PipsAt(board, hex) + PipsAt(board, first) + PipsAt(board, second),
                {hex, first, second}};
            statistics.maxCornerPips = std::max(statistics.maxCornerPips, corner.pips);
            OfferCorner(corner, statistics);
        }
    });
}

// Each unordered pair once: every hex looks East, SouthEast and SouthWest.
void CountNeighbourPairs(const CWorldBoard& board, NeighbourPairs& pairs) {
    board.ForEachHex([&](int x, int y) {
        const int number = board.Number(x, y);
        if (number == 0)
            return;
        for (const int direction : {East, SouthEast, SouthWest}) {
            const HexPosition other = Neighbour({x, y}, direction);
            const int otherNumber = board.Number(other.x, other.y);
            if (otherNumber == 0)
                continue;
            if (IsRedChip(number) && IsRedChip(otherNumber))
                ++pairs.red;
            if (number == otherNumber)
                ++pairs.equal;
            if (number + otherNumber == 14 && (number == 2 || number == 12))
                ++pairs.twoTwelve;
        }
    });
}

void MeasureLargestGroups(const CWorldBoard& board, std::array<int, kResourceCount>& largest) {
    bool seen[kMaxBoardHeight][kMaxBoardWidth] = {};
    HexPosition pending[kMaxBoardHeight * kMaxBoardWidth];
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        if (!TakesChip(terrain) || seen[y][x])
            return;
        int size = 0;
        int waiting = 0;
        pending[waiting++] = {x, y};
        seen[y][x] = true;
        while (waiting > 0) {
            const HexPosition hex = pending[--waiting];
            ++size;
            for (int direction = 0; direction < 6; ++direction) {
                const HexPosition next = Neighbour(hex, direction);
                if (!board.IsOnBoard(next.x, next.y) || seen[next.y][next.x] ||
                    board.Terrain(next.x, next.y) != terrain) {
                    continue;
                }
                seen[next.y][next.x] = true;
                pending[waiting++] = next;
            }
        }
        int& best = largest[terrain - Pasture];
        best = std::max(best, size);
    });
}

bool IsUnfairHarbour(const CWorldBoard& board, HexPosition port) {
    const int kind = board.PortKindAt(port.x, port.y);
    if (kind < Sheep || kind > Wheat)
        return false;
    const int facing = board.PortDirectionAt(port.x, port.y);
    for (const int turn : {0, -1, 1}) {
        const HexPosition land = Neighbour(port, TurnDirection(facing, turn));
        if (board.Terrain(land.x, land.y) == kind && IsRedChip(board.Number(land.x, land.y)))
            return true;
    }
    return false;
}

void FindUnfairHarbours(const CWorldBoard& board, WorldStatistics& statistics) {
    for (int y = -1; y <= board.height; ++y) {
        for (int x = -2 + ((y + 2) & 1); x < board.width + 2; x += 2) {
            if (!board.IsInFrame(x, y) || !IsUnfairHarbour(board, {x, y}))
                continue;
            statistics.unfairHarbourPositions[statistics.unfairHarbours++] = {x, y};
        }
    }
}

}  // namespace

std::string_view ResourceName(int resource) {
    return resource >= 0 && resource < kResourceCount ? kResourceNames[resource] : "";
}

int WorldStatistics::LargestGroupOfAll() const {
    return *std::max_element(largestGroup.begin(), largestGroup.end());
}

WorldStatistics ComputeWorldStatistics(const CWorldBoard& board) {
    WorldStatistics statistics;
    CountResources(board, statistics);
    statistics.pipSpread = PipSpread(statistics);
    MeasureCorners(board, statistics);
    CountNeighbourPairs(board, statistics.neighbours);
    MeasureLargestGroups(board, statistics.largestGroup);
    FindUnfairHarbours(board, statistics);
    return statistics;
}

}  // namespace hexwright
