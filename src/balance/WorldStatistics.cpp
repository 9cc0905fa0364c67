#include "balance/WorldStatistics.h"

#include <algorithm>
#include <cstdint>

namespace hexwright {

namespace {

constexpr std::string_view kResourceNames[kResourceCount] = {"sheep", "ore",   "wood",
                                                             "clay",  "wheat", "gold"};

HexPosition Neighbour(HexPosition hex, int direction) {
    StepInDirection(hex.x, hex.y, direction);
    return hex;
}

// The land layer copied once into a grid with a margin of empty hexes round
// it, so that every neighbour read below, from a hex or from a frame
// position, is a plain array read with no guard.
class LandGrid {
public:
    explicit LandGrid(const CWorldBoard& board) {
        for (auto& row : cells_) {
            for (Cell& cell : row)
                cell = Cell{};
        }
        board.ForEachHex([&](int x, int y) {
            const BoardCell& source = board.cells[y][x];
            Cell& cell = At({x, y});
            cell.onBoard = true;
            cell.terrain = static_cast<int8_t>(source.terrain);
            cell.number = static_cast<int8_t>(source.number);
            cell.pips = static_cast<int8_t>(ChipPips(source.number));
            hexes_[hexCount_++] = {x, y};
        });
    }

    struct Cell {
        int8_t terrain = Empty;
        int8_t number = 0;
        int8_t pips = 0;
        bool onBoard = false;
        bool seen = false;
    };

    // Any position within two rows or four columns of the board: a port in
    // the frame looks one hex further out.
    Cell& At(HexPosition hex) { return cells_[hex.y + kMarginY][hex.x + kMarginX]; }
    const Cell& At(HexPosition hex) const { return cells_[hex.y + kMarginY][hex.x + kMarginX]; }
    bool IsLandAt(HexPosition hex) const { return IsLand(At(hex).terrain); }

    // The board's hexes in board order.
    const HexPosition* begin() const { return hexes_; }
    const HexPosition* end() const { return hexes_ + hexCount_; }

private:
    static constexpr int kMarginX = 4;
    static constexpr int kMarginY = 2;
    Cell cells_[kMaxBoardHeight + 2 * kMarginY][kMaxBoardWidth + 2 * kMarginX];
    HexPosition hexes_[kMaxBoardHeight * kMaxBoardWidth];
    int hexCount_ = 0;
};

bool ComesBefore(HexPosition a, HexPosition b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

void CountResources(const LandGrid& grid, WorldStatistics& statistics) {
    for (const HexPosition hex : grid) {
        const LandGrid::Cell& cell = grid.At(hex);
        if (!TakesChip(cell.terrain))
            continue;
        ResourceFigures& figures = statistics.resources[cell.terrain - Pasture];
        ++figures.hexes;
        if (cell.number != 0)
            ++figures.chips;
        figures.pips += cell.pips;
        if (IsRedChip(cell.number))
            ++figures.red;
    }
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
void MeasureCorners(const LandGrid& grid, WorldStatistics& statistics) {
    for (const HexPosition hex : grid) {
        if (!grid.IsLandAt(hex))
            continue;
        for (int direction = 0; direction < 6; ++direction) {
            const HexPosition first = Neighbour(hex, direction);
            const HexPosition second = Neighbour(hex, TurnDirection(direction, 1));
            if ((grid.IsLandAt(first) && ComesBefore(first, hex)) ||
                (grid.IsLandAt(second) && ComesBefore(second, hex))) {
                continue;
            }
            const int pips = grid.At(hex).pips + grid.At(first).pips + grid.At(second).pips;
            statistics.maxCornerPips = std::max(statistics.maxCornerPips, pips);
            OfferCorner({pips, {hex, first, second}}, statistics);
        }
    }
}

// Each unordered pair once: every hex looks East, SouthEast and SouthWest.
void CountNeighbourPairs(const LandGrid& grid, NeighbourPairs& pairs) {
    for (const HexPosition hex : grid) {
        const int number = grid.At(hex).number;
        if (number == 0)
            continue;
        for (const int direction : {East, SouthEast, SouthWest}) {
            const int otherNumber = grid.At(Neighbour(hex, direction)).number;
            if (otherNumber == 0)
                continue;
            if (IsRedChip(number) && IsRedChip(otherNumber))
                ++pairs.red;
            if (number == otherNumber)
                ++pairs.equal;
            if (number + otherNumber == 14 && (number == 2 || number == 12))
                ++pairs.twoTwelve;
        }
    }
}

void MeasureLargestGroups(LandGrid& grid, std::array<int, kResourceCount>& largest) {
    HexPosition pending[kMaxBoardHeight * kMaxBoardWidth];
    for (const HexPosition start : grid) {
        const int terrain = grid.At(start).terrain;
        if (!TakesChip(terrain) || grid.At(start).seen)
            continue;
        int size = 0;
        int waiting = 0;
        pending[waiting++] = start;
        grid.At(start).seen = true;
        while (waiting > 0) {
            const HexPosition hex = pending[--waiting];
            ++size;
            for (int direction = 0; direction < 6; ++direction) {
                LandGrid::Cell& next = grid.At(Neighbour(hex, direction));
                if (next.seen || next.terrain != terrain)
                    continue;
                next.seen = true;
                pending[waiting++] = Neighbour(hex, direction);
            }
        }
        int& best = largest[terrain - Pasture];
        best = std::max(best, size);
    }
}

bool IsUnfairHarbour(const CWorldBoard& board, const LandGrid& grid, HexPosition port) {
    const int kind = board.PortKindAt(port.x, port.y);
    if (kind < Sheep || kind > Wheat)
        return false;
    const int facing = board.PortDirectionAt(port.x, port.y);
    for (const int turn : {0, -1, 1}) {
        const LandGrid::Cell& land = grid.At(Neighbour(port, TurnDirection(facing, turn)));
        if (land.terrain == kind && IsRedChip(land.number))
            return true;
    }
    return false;
}

void FindUnfairHarbours(const CWorldBoard& board, const LandGrid& grid,
                        WorldStatistics& statistics) {
    board.ForEachFramePosition([&](int x, int y) {
        if (IsUnfairHarbour(board, grid, {x, y}))
            statistics.unfairHarbourPositions[statistics.unfairHarbours++] = {x, y};
    });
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
    LandGrid grid(board);
    CountResources(grid, statistics);
    statistics.pipSpread = PipSpread(statistics);
    MeasureCorners(grid, statistics);
    CountNeighbourPairs(grid, statistics.neighbours);
    MeasureLargestGroups(grid, statistics.largestGroup);
    FindUnfairHarbours(board, grid, statistics);
    return statistics;
}

int StrayChipCount(const CWorldBoard& board) {
    int stray = 0;
    board.ForEachHex([&](int x, int y) {
        if (board.Number(x, y) != 0 && !TakesChip(board.Terrain(x, y)))
            ++stray;
    });
    return stray;
}

}  // namespace hexwright
