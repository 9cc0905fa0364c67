/*
 * Keeps a board's distance from its criteria as running sums, so that swapping two hexes recounts
 * little more than their surroundings. The constructor numbers the hexes, links them to neighbours
 * and corners, and has MeasureAll count everything once. Swap then takes the old contributions
 * out, exchanges the contents and adds the new ones, and Shortfall turns the sums into one figure.
 * The board and the flat hex list hold the same terrains and chips, so both must change together.
 */
#include "balance/ShortfallTracker.h"

#include <algorithm>

#include "balance/BoardFacts.h"
#include "balance/WorldStatistics.h"

namespace hexwright {

CShortfallTracker::CShortfallTracker(const CWorldBoard& board, const BalanceCriteria& criteria)
    : board_(board), criteria_(criteria) {
    // Positions without a hex must read kNone; the array's initial zeroes would name hex 0.
    for (auto& row : indices_)
        row.fill(kNone);
    std::vector<HexPosition> positions;
    board.ForEachHex([&](int x, int y) {
        indices_[y + kMarginY][x + kMarginX] = static_cast<int>(positions.size());
        positions.push_back({x, y});
    });
    hexes_.resize(positions.size());
    visited_.assign(positions.size(), 0);
    const auto isLandAt = [&](HexPosition position) {
        const int index = IndexAt(position);
        return index != kNone && IsLand(hexes_[index].terrain);
    };
    // A second pass, because a neighbour later in board order can be found only once every hex has
    // its index.
    for (size_t i = 0; i < positions.size(); ++i) {
        Hex& hex = hexes_[i];
        const BoardCell& cell = board.cells[positions[i].y][positions[i].x];
        hex.terrain = cell.terrain;
        hex.number = cell.number;
        hex.pips = ChipPips(cell.number);
        for (int direction = 0; direction < 6; ++direction)
            hex.neighbours[direction] = IndexAt(Neighbour(positions[i], direction));
    }
    // Comes after the loop above because isLandAt reads the terrains stored there. Whether a
    // corner is inland is settled here for good, which holds only while swaps leave land and sea
    // in place.
    ForEachCorner(positions, isLandAt, [&](HexPosition hex, HexPosition first, HexPosition second) {
        const int corner = static_cast<int>(corners_.size());
        corners_.push_back(
            {{IndexAt(hex), IndexAt(first), IndexAt(second)}, isLandAt(first) && isLandAt(second)});
        // Sea hexes on the board get their corners listed too, so a coastal one leads back to the
        // corners it shares with land.
        for (const int index : corners_.back().hexes) {
            if (index != kNone)
                hexes_[index].corners[hexes_[index].cornerCount++] = corner;
        }
    });
    board.ForEachFramePosition([&](int x, int y) {
        const int kind = board.PortKindAt(x, y);
        if (kind == PortKind::NoPort)
            return;
        Harbour harbour{{x, y}, kind, {}};
        const std::array<HexPosition, 3> land = HarbourLand(board, {x, y});
        for (size_t i = 0; i < land.size(); ++i)
            harbour.land[i] = IndexAt(land[i]);
        harbours_.push_back(harbour);
    });
    MeasureAll();
}

// Positions in the margin read kNone from the array, and those beyond it are caught by the range
// check: y = -2 gives row 0, while y = -3 gives row -1 and returns early. Callers can therefore
// pass any neighbour unchecked.
int CShortfallTracker::IndexAt(HexPosition position) const {
    const int row = position.y + kMarginY;
    const int column = position.x + kMarginX;
    if (row < 0 || column < 0 || row >= static_cast<int>(indices_.size()) ||
        column >= static_cast<int>(indices_[0].size())) {
        return kNone;
    }
    return indices_[row][column];
}

void CShortfallTracker::MeasureAll() {
    for (size_t i = 0; i < hexes_.size(); ++i) {
        const int terrain = hexes_[i].terrain;
        // Counted here and not in CountHex, since a swap moves tiles about but keeps the number of
        // hexes of each terrain.
        if (TakesChip(terrain))
            ++resources_[terrain - TerrainKind::Pasture].hexes;
        CountHex(static_cast<int>(i), 1);
        for (const int neighbour : hexes_[i].neighbours) {
            // Takes each pair from its lower index only, so it counts once. The test also drops
            // kNone, which is below every index.
            if (neighbour > static_cast<int>(i))
                CountPair(static_cast<int>(i), neighbour, 1);
        }
    }
    for (const Corner& corner : corners_)
        CountCorner(corner, 1);
    // Without the group criterion the excesses stay zero, and Swap skips them too.
    if (criteria_.limitGroup) {
        for (int resource = 0; resource < kResourceCount; ++resource)
            groupExcess_[resource] = TerrainGroupExcess(TerrainKind::Pasture + resource);
    }
    unfairHarbours_ = UnfairHarbours();
}

// Adding and removing must mirror each other. Three 8s on ore raise the count to 1, 2, 3 and the
// repeats to 2; taking one away finds a count of 3, above 1, and lowers the repeats to 1.
void CShortfallTracker::CountHex(int index, int sign) {
    const Hex& hex = hexes_[index];
    if (!TakesChip(hex.terrain))
        return;
    const int resource = hex.terrain - TerrainKind::Pasture;
    resources_[resource].pips += sign * hex.pips;
    if (!IsTalliedNumber(hex.number))
        return;
    int& count = numbersOnResource_[resource][hex.number];
    if (sign > 0 && ++count > 1)
        ++repeatedNumbers_;
    else if (sign < 0 && count-- > 1)
        --repeatedNumbers_;
}

int CShortfallTracker::CornerPips(const Corner& corner) const {
    int pips = 0;
    for (const int hex : corner.hexes)
        pips += hex == kNone ? 0 : hexes_[hex].pips;
    return pips;
}

// Works from the pips the hexes hold at the moment of the call, so a corner has to be taken out
// before its chips change. The second sum passes bound and pips the other way round, which
// measures what is missing instead of what is over.
void CShortfallTracker::CountCorner(const Corner& corner, int sign) {
    const int pips = CornerPips(corner);
    cornerExcess_ += sign * ExcessOver(pips, criteria_.maxCornerPips);
    if (corner.inland)
        inlandCornerLack_ += sign * ExcessOver(criteria_.minCornerPips, pips);
}

void CShortfallTracker::CountPair(int first, int second, int sign) {
    const NeighbourPairs pair = PairOfChips(hexes_[first].number, hexes_[second].number);
    pairs_.red += sign * pair.red;
    pairs_.equal += sign * pair.equal;
    pairs_.twoTwelve += sign * pair.twoTwelve;
}

// Swap calls this with -1 and then 1, and the two calls must visit the same corners and pairs.
// What both hexes share is counted through the first alone; counted twice, it would leave the sums
// wrong after the swap.
void CShortfallTracker::CountAround(int first, int second, int sign) {
    CountHex(first, sign);
    CountHex(second, sign);
    const Hex& one = hexes_[first];
    const Hex& other = hexes_[second];
    for (int i = 0; i < one.cornerCount; ++i)
        CountCorner(corners_[one.corners[i]], sign);
    for (int i = 0; i < other.cornerCount; ++i) {
        const int corner = other.corners[i];
        // The search stops at cornerCount because the unused slots hold 0, which is a real
        // corner's index.
        if (std::find(one.corners.begin(), one.corners.begin() + one.cornerCount, corner) ==
            one.corners.begin() + one.cornerCount) {
            CountCorner(corners_[corner], sign);
        }
    }
    for (const int neighbour : one.neighbours) {
        if (neighbour != kNone)
            CountPair(first, neighbour, sign);
    }
    for (const int neighbour : other.neighbours) {
        if (neighbour != kNone && neighbour != first)
            CountPair(second, neighbour, sign);
    }
}

// A new stamp makes all earlier marks stale, so visited_ need not be cleared for each fill. The
// marks start at 0 and the first stamp is 1.
int CShortfallTracker::TerrainGroupExcess(int terrain) {
    ++stamp_;
    int excess = 0;
    std::vector<int> pending;
    for (size_t start = 0; start < hexes_.size(); ++start) {
        if (hexes_[start].terrain != terrain || visited_[start] == stamp_)
            continue;
        int size = 0;
        pending.assign(1, static_cast<int>(start));
        visited_[start] = stamp_;
        while (!pending.empty()) {
            const int hex = pending.back();
            pending.pop_back();
            ++size;
            for (const int next : hexes_[hex].neighbours) {
                if (next == kNone || visited_[next] == stamp_ || hexes_[next].terrain != terrain)
                    continue;
                // Marked when queued rather than when taken out, or a hex reached from two sides
                // would be counted twice.
                visited_[next] = stamp_;
                pending.push_back(next);
            }
        }
        excess += GroupExcess(size, criteria_.maxGroup);
    }
    return excess;
}

// Leaves visited_ and stamp_ alone, so it can be const. With a bound of 3, the fourth connected
// hex ends the walk.
bool CShortfallTracker::InTooLargeGroup(int start) const {
    const int terrain = hexes_[start].terrain;
    if (!TakesChip(terrain))
        return false;
    // A walk that stops as soon as the group outgrows the bound: bounds are
    // small, so a list of the hexes seen is enough.
    std::vector<int> seen{start};
    for (size_t next = 0; next < seen.size(); ++next) {
        for (const int neighbour : hexes_[seen[next]].neighbours) {
            if (neighbour == kNone || hexes_[neighbour].terrain != terrain ||
                std::find(seen.begin(), seen.end(), neighbour) != seen.end()) {
                continue;
            }
            seen.push_back(neighbour);
            if (static_cast<int>(seen.size()) > criteria_.maxGroup)
                return true;
        }
    }
    return false;
}

// Looks at chosen criteria only, with the group walk last as the longest test. Pip spread, seat
// spread and harbours are not considered, so false does not mean that the board meets everything.
bool CShortfallTracker::BreaksCriterion(HexPosition position) const {
    const int index = IndexAt(position);
    if (index == kNone)
        return false;
    const Hex& hex = hexes_[index];
    const BalanceCriteria& c = criteria_;
    for (const int neighbour : hex.neighbours) {
        if (neighbour == kNone)
            continue;
        const NeighbourPairs pair = PairOfChips(hex.number, hexes_[neighbour].number);
        if ((c.redApart && pair.red) || (c.equalApart && pair.equal) ||
            (c.twoTwelveApart && pair.twoTwelve)) {
            return true;
        }
    }
    for (int i = 0; i < hex.cornerCount; ++i) {
        const Corner& corner = corners_[hex.corners[i]];
        const int pips = CornerPips(corner);
        if ((c.limitCorner && ExcessOver(pips, c.maxCornerPips) > 0) ||
            (c.limitMinCorner && corner.inland && ExcessOver(c.minCornerPips, pips) > 0)) {
            return true;
        }
    }
    if (c.distinctNumbers && TakesChip(hex.terrain) && IsTalliedNumber(hex.number) &&
        numbersOnResource_[hex.terrain - TerrainKind::Pasture][hex.number] > 1) {
        return true;
    }
    return c.limitGroup && InTooLargeGroup(index);
}

int CShortfallTracker::UnfairHarbours() const {
    int unfair = 0;
    for (const Harbour& harbour : harbours_) {
        // A harbour adds 1 however many of its hexes spoil it.
        unfair +=
            static_cast<int>(std::any_of(harbour.land.begin(), harbour.land.end(), [&](int hex) {
                return hex != kNone &&
                       SpoilsHarbour(harbour.kind, hexes_[hex].terrain, hexes_[hex].number);
            }));
    }
    return unfair;
}

int CShortfallTracker::Shortfall() const {
    const BalanceCriteria& c = criteria_;
    CriterionShortfalls shortfalls{};
    auto at = [&shortfalls](Criterion criterion) -> int& {
        return shortfalls[static_cast<int>(criterion)];
    };
    at(Criterion::RedApart) = pairs_.red;
    at(Criterion::EqualApart) = pairs_.equal;
    at(Criterion::TwoTwelveApart) = pairs_.twoTwelve;
    for (const int excess : groupExcess_)
        at(Criterion::MaxGroup) += excess;
    at(Criterion::MaxPipSpread) = ExcessOver(PipSpread(resources_), c.maxPipSpread);
    at(Criterion::MaxCorner) = cornerExcess_;
    at(Criterion::FairHarbours) = unfairHarbours_;
    at(Criterion::MinCorner) = inlandCornerLack_;
    at(Criterion::DistinctNumbers) = repeatedNumbers_;
    // The draft has no running sum, so this reads the whole of board_ on each call; it is skipped
    // unless the criterion is chosen.
    if (c.limitSeatSpread) {
        at(Criterion::MaxSeatSpread) =
            ExcessOver(ComputeWorldStatistics(board_, c.seats).seatSpread, c.maxSeatSpread);
    }
    return ChosenShortfall(shortfalls, c);
}

void CShortfallTracker::Swap(SwapKind kind, HexPosition a, HexPosition b) {
    if (kind == SwapKind::Harbours) {
        const int kindA = board_.PortKindAt(a.x, a.y);
        board_.SetPortKind(a.x, a.y, board_.PortKindAt(b.x, b.y));
        board_.SetPortKind(b.x, b.y, kindA);
        // The harbour list keeps its own copy of the kinds, which UnfairHarbours reads, so it is
        // refreshed before the recount. Chips and terrains are untouched, hence the early return.
        for (Harbour& harbour : harbours_) {
            if (harbour.position == a || harbour.position == b)
                harbour.kind = board_.PortKindAt(harbour.position.x, harbour.position.y);
        }
        unfairHarbours_ = UnfairHarbours();
        return;
    }
    const int first = IndexAt(a);
    const int second = IndexAt(b);
    // Positions off the board leave here, before they could index the cells below.
    if (first == kNone || second == kNone || first == second)
        return;
    // Must run before anything is exchanged, as it subtracts what the hexes contribute now; the
    // matching call after the exchange adds the new contributions.
    CountAround(first, second, -1);
    BoardCell& cellA = board_.cells[a.y][a.x];
    BoardCell& cellB = board_.cells[b.y][b.x];
    std::swap(cellA.number, cellB.number);
    std::swap(hexes_[first].number, hexes_[second].number);
    std::swap(hexes_[first].pips, hexes_[second].pips);
    // Two tiles of equal terrain differ only in their chips, so the groups need no new fill.
    const bool terrainsMove = kind == SwapKind::Tiles && cellA.terrain != cellB.terrain;
    if (terrainsMove) {
        std::swap(cellA.terrain, cellB.terrain);
        std::swap(hexes_[first].terrain, hexes_[second].terrain);
    }
    CountAround(first, second, 1);
    if (terrainsMove && criteria_.limitGroup) {
        // Only groups of these two terrains can have changed. One that takes no chip has no entry
        // in groupExcess_.
        for (const int terrain : {cellA.terrain, cellB.terrain}) {
            if (TakesChip(terrain))
                groupExcess_[terrain - TerrainKind::Pasture] = TerrainGroupExcess(terrain);
        }
    }
    if (criteria_.fairHarbours)
        unfairHarbours_ = UnfairHarbours();
}

}  // namespace hexwright
