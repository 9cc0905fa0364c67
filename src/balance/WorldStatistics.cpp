#include "balance/WorldStatistics.h"

#include <algorithm>
#include <cstdint>

#include "balance/BoardFacts.h"
#include "board/TextMarks.h"

namespace hexwright {

namespace {

// The players' words for the resources, which the window and the page translate.
constexpr std::string_view kResourceNames[kResourceCount] = {
    HEXWRIGHT_TEXT("CriterionWords", "sheep"), HEXWRIGHT_TEXT("CriterionWords", "ore"),
    HEXWRIGHT_TEXT("CriterionWords", "wood"),  HEXWRIGHT_TEXT("CriterionWords", "clay"),
    HEXWRIGHT_TEXT("CriterionWords", "wheat"), HEXWRIGHT_TEXT("CriterionWords", "gold"),
};

// The land layer copied once into a grid with a margin of empty hexes round
// it, so that every neighbour read below, from a hex or from a frame
// position, is a plain array read with no guard.
class CLandGrid {
public:
    explicit CLandGrid(const CWorldBoard& board) {
        for (auto& row : cells_) {
            for (Cell& cell : row)
                cell = Cell{};
        }
        // Positions that are not visited here keep terrain Empty, number 0 and pips 0, so the
        // margin adds nothing to a corner sum and matches no chip-taking terrain.
        board.ForEachHex([&](int x, int y) {
            const BoardCell& source = board.cells[y][x];
            Cell& cell = At({x, y});
            cell.onBoard = true;
            cell.terrain = static_cast<int8_t>(source.terrain);
            cell.number = static_cast<int8_t>(source.number);
            // Worked out once per hex, so a corner's value is later just three additions.
            cell.pips = static_cast<int8_t>(ChipPips(source.number));
            hexes_[hexCount_++] = {x, y};
        });
    }

    struct Cell {
        int8_t terrain = TerrainKind::Empty;
        int8_t number = 0;
        int8_t pips = 0;
        bool onBoard = false;
        // Belongs to MeasureGroups, which sets it and does not reset it: one grid serves one
        // grouping pass.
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
    // A step along a row moves two columns and a diagonal step moves one row and one column. A
    // port one step outside the board that looks one step further therefore needs four columns and
    // two rows.
    static constexpr int kMarginX = 4;
    static constexpr int kMarginY = 2;
    Cell cells_[kMaxBoardHeight + 2 * kMarginY][kMaxBoardWidth + 2 * kMarginX];
    HexPosition hexes_[kMaxBoardHeight * kMaxBoardWidth];
    int hexCount_ = 0;
};

void CountResources(const CLandGrid& grid, WorldStatistics& statistics) {
    // Chips of each number on each resource's hexes.
    std::array<std::array<int, 13>, kResourceCount> numbers{};
    for (const HexPosition hex : grid) {
        const CLandGrid::Cell& cell = grid.At(hex);
        if (!TakesChip(cell.terrain))
            continue;
        ResourceFigures& figures = statistics.resources[cell.terrain - TerrainKind::Pasture];
        ++figures.hexes;
        if (cell.number != 0)
            ++figures.chips;
        figures.pips += cell.pips;
        if (IsRedChip(cell.number))
            ++figures.red;
        if (IsTalliedNumber(cell.number) &&
            ++numbers[cell.terrain - TerrainKind::Pasture][cell.number] > 1) {
            ++statistics.repeatedNumbers;
        }
    }
}

// Keeps the best corners sorted by value; a later corner of equal value goes
// behind the earlier ones.
void OfferCorner(const BoardCorner& corner, WorldStatistics& statistics) {
    constexpr int capacity = WorldStatistics::kBestCornerCount;
    int& count = statistics.bestCornerCount;
    auto& best = statistics.bestCorners;
    if (count == capacity && corner.pips <= best[capacity - 1].pips)
        return;
    // With a full list this is the last slot, so the lowest corner drops out.
    int slot = std::min(count, capacity - 1);
    // The strict comparison leaves equal values in front. Offering 11 to 12, 11, 10, 10, 9 moves
    // both 10s back and gives 12, 11, 11, 10, 10.
    while (slot > 0 && best[slot - 1].pips < corner.pips) {
        best[slot] = best[slot - 1];
        --slot;
    }
    best[slot] = corner;
    count = std::min(count + 1, capacity);
}

// A corner as the opening sees it.
struct DraftCorner {
    BoardCorner corner;
    // Its hexes sorted by row, then column: the last tie-break.
    std::array<HexPosition, 3> sorted{};
    // Distinct terrains among its hexes that carry a chip.
    int resources = 0;
    // Cleared once the corner is taken or a corner next to it is.
    bool free = true;
};

// Every land hex has six corners.
using CornerList = std::array<DraftCorner, kMaxBoardHeight * kMaxBoardWidth * 6>;

// The hexes arrive with the counting hex first and the others by direction, so they are sorted to
// give the tie-break a form that does not depend on how the corner was found.
DraftCorner MakeDraftCorner(const CLandGrid& grid, const BoardCorner& corner) {
    DraftCorner draft{corner, corner.hexes};
    std::sort(draft.sorted.begin(), draft.sorted.end(), ComesBefore);
    int seen[3] = {};
    for (const HexPosition hex : corner.hexes) {
        const CLandGrid::Cell& cell = grid.At(hex);
        // The search covers just the part of seen already filled. Two wood hexes and one ore hex,
        // all with chips, give 2; a hex without a chip adds nothing.
        if (!TakesChip(cell.terrain) || cell.number == 0 ||
            std::find(seen, seen + draft.resources, cell.terrain) != seen + draft.resources) {
            continue;
        }
        seen[draft.resources++] = cell.terrain;
    }
    return draft;
}

// The value of every corner, the tallies of their values, and the list the
// opening drafts from.
int MeasureCorners(const CLandGrid& grid, WorldStatistics& statistics, CornerList& corners) {
    int count = 0;
    const auto isLandAt = [&grid](HexPosition hex) { return grid.IsLandAt(hex); };
    ForEachCorner(grid, isLandAt, [&](HexPosition hex, HexPosition first, HexPosition second) {
        const int pips = grid.At(hex).pips + grid.At(first).pips + grid.At(second).pips;
        statistics.maxCornerPips = std::max(statistics.maxCornerPips, pips);
        ++statistics.cornersByPips[pips];
        if (grid.IsLandAt(first) && grid.IsLandAt(second)) {
            statistics.minInlandCornerPips = statistics.inlandCorners == 0
                                                 ? pips
                                                 : std::min(statistics.minInlandCornerPips, pips);
            ++statistics.inlandCorners;
            ++statistics.inlandCornersByPips[pips];
        }
        const BoardCorner corner{pips, {hex, first, second}};
        OfferCorner(corner, statistics);
        corners[count++] = {corner};
    });
    return count;
}

// Higher value wins, then more distinct resources, then the earlier position. Two different
// corners never have the same three hexes, so there is no tie left and the draft does not depend
// on list order.
bool Outranks(const DraftCorner& a, const DraftCorner& b) {
    if (a.corner.pips != b.corner.pips)
        return a.corner.pips > b.corner.pips;
    if (a.resources != b.resources)
        return a.resources > b.resources;
    return std::lexicographical_compare(a.sorted.begin(), a.sorted.end(), b.sorted.begin(),
                                        b.sorted.end(), ComesBefore);
}

// Three shared hexes mean the same corner, two mean the ends of one edge, and one or none leaves
// both corners available.
int SharedHexes(const DraftCorner& a, const DraftCorner& b) {
    int shared = 0;
    for (const HexPosition hex : a.corner.hexes)
        shared += static_cast<int>(std::find(b.corner.hexes.begin(), b.corner.hexes.end(), hex) !=
                                   b.corner.hexes.end());
    return shared;
}

// The opening in snake order: seats 1 to N, then N to 1, each taking the best
// free corner; a taken corner and the corners sharing an edge with it (two
// hexes) are no longer free.
void DraftSeats(const CLandGrid& grid, CornerList& corners, int cornerCount,
                WorldStatistics& statistics) {
    // Outranks reads the fields filled here, so this must finish before the first pick.
    for (int i = 0; i < cornerCount; ++i)
        corners[i] = MakeDraftCorner(grid, corners[i].corner);
    const int seats = statistics.seatCount;
    for (int pick = 0; pick < 2 * seats; ++pick) {
        DraftCorner* best = nullptr;
        for (int i = 0; i < cornerCount; ++i) {
            if (corners[i].free && (best == nullptr || Outranks(corners[i], *best)))
                best = &corners[i];
        }
        // No free corner is left; the remaining picks are dropped and those seats keep fewer
        // corners and pips.
        if (best == nullptr)
            break;
        for (int i = 0; i < cornerCount; ++i) {
            // The chosen corner shares three hexes with itself, so the same test retires it too.
            // The pointer stays valid because only flags change.
            if (corners[i].free && SharedHexes(corners[i], *best) >= 2)
                corners[i].free = false;
        }
        // With four seats, picks 0 to 3 go to seats 0 to 3 and picks 4 to 7 to seats 3, 2, 1, 0.
        // Each seat comes up at most twice, which matches its two corner slots.
        Seat& seat = statistics.seats[pick < seats ? pick : 2 * seats - 1 - pick];
        seat.corners[seat.cornerCount++] = best->corner;
        seat.pips += best->corner.pips;
    }
    int most = 0;
    int least = 0;
    for (int i = 0; i < seats; ++i) {
        most = i == 0 ? statistics.seats[i].pips : std::max(most, statistics.seats[i].pips);
        least = i == 0 ? statistics.seats[i].pips : std::min(least, statistics.seats[i].pips);
    }
    statistics.seatSpread = most - least;
}

// Each unordered pair once: every hex looks East, SouthEast and SouthWest.
void CountNeighbourPairs(const CLandGrid& grid, NeighbourPairs& pairs) {
    for (const HexPosition hex : grid) {
        const int number = grid.At(hex).number;
        if (number == 0)
            continue;
        for (const int direction :
             {HexDirection::East, HexDirection::SouthEast, HexDirection::SouthWest}) {
            const NeighbourPairs pair =
                PairOfChips(number, grid.At(Neighbour(hex, direction)).number);
            pairs.red += pair.red;
            pairs.equal += pair.equal;
            pairs.twoTwelve += pair.twoTwelve;
        }
    }
}

// Flood fill with its own stack: each unseen chip-taking hex starts a group that spreads through
// neighbours of the same terrain.
void MeasureGroups(CLandGrid& grid, WorldStatistics& statistics) {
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
                CLandGrid::Cell& next = grid.At(Neighbour(hex, direction));
                if (next.seen || next.terrain != terrain)
                    continue;
                // Marked when pushed, not when popped, so a hex enters the stack once and pending
                // needs no more than one slot per board hex.
                next.seen = true;
                pending[waiting++] = Neighbour(hex, direction);
            }
        }
        int& best = statistics.largestGroup[terrain - TerrainKind::Pasture];
        best = std::max(best, size);
        // A group of 18 goes into slot 16 together with those of exactly 16; slot 0 stays unused
        // because a group has at least one hex.
        ++statistics.groupsBySize[std::min(size, kGroupSizesTallied)];
    }
}

bool IsUnfairHarbour(const CWorldBoard& board, const CLandGrid& grid, HexPosition port) {
    const int kind = board.PortKindAt(port.x, port.y);
    if (kind == PortKind::NoPort)
        return false;
    for (const HexPosition hex : HarbourLand(board, port)) {
        if (SpoilsHarbour(kind, grid.At(hex).terrain, grid.At(hex).number))
            return true;
    }
    return false;
}

void FindUnfairHarbours(const CWorldBoard& board, const CLandGrid& grid,
                        WorldStatistics& statistics) {
    board.ForEachFramePosition([&](int x, int y) {
        // The index is not checked here; it relies on kMaxPorts covering every port the frame can
        // hold.
        if (IsUnfairHarbour(board, grid, {x, y}))
            statistics.unfairHarbourPositions[statistics.unfairHarbours++] = {x, y};
    });
}

}  // namespace

std::string_view ResourceName(int resource) {
    return resource >= 0 && resource < kResourceCount ? kResourceNames[resource] : "";
}

int WorldStatistics::LargestGroupOfAll() const {
    // The array has a fixed six entries, so there is an element to read; without any group the
    // result is 0.
    return *std::max_element(largestGroup.begin(), largestGroup.end());
}

int DefaultSeatCount(int sizeType) {
    // The large frame of the five-six player box, and the rectangles of 53
    // hexes and more that its scenarios play on.
    const bool forSixPlayers = HasNineRowFrame(sizeType) || (sizeType >= 3 && sizeType <= 5);
    return forSixPlayers ? 6 : 4;
}

WorldStatistics ComputeWorldStatistics(const CWorldBoard& board, int seats, bool withOpening) {
    WorldStatistics statistics;
    statistics.seatCount =
        seats == 0 ? DefaultSeatCount(board.sizeType) : std::clamp(seats, kFewestSeats, kMostSeats);
    CLandGrid grid(board);
    CountResources(grid, statistics);
    statistics.pipSpread = PipSpread(statistics.resources);
    CornerList corners;
    const int cornerCount = MeasureCorners(grid, statistics, corners);
    if (withOpening)
        DraftSeats(grid, corners, cornerCount, statistics);
    CountNeighbourPairs(grid, statistics.neighbours);
    MeasureGroups(grid, statistics);
    FindUnfairHarbours(board, grid, statistics);
    return statistics;
}

int StrayChipCount(const CWorldBoard& board) {
    int stray = 0;
    board.ForEachHex([&](int x, int y) {
        // Reads the board directly, so it can be called without computing the statistics.
        if (board.Number(x, y) != 0 && !TakesChip(board.Terrain(x, y)))
            ++stray;
    });
    return stray;
}

}  // namespace hexwright
