// The statistics of any decoded world code: computing them must never touch
// memory outside the board (the sanitizers watch for that), and their counts
// must agree with the board they describe, the opening's included.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Require.h"
#include "balance/WorldStatistics.h"
#include "worldcode/WorldCode.h"

namespace {

using hexwright::fuzz::Require;

int SharedHexes(const hexwright::BoardCorner& a, const hexwright::BoardCorner& b) {
    int shared = 0;
    for (const hexwright::HexPosition hex : a.hexes)
        shared += static_cast<int>(std::count(b.hexes.begin(), b.hexes.end(), hex) > 0);
    return shared;
}

// Seats take at most two corners each, a seat's value is the sum of its
// corners, no two picked corners are neighbours (share two hexes, or all
// three: the same corner), and the spread is the largest seat value less the
// smallest.
void CheckOpening(const hexwright::WorldStatistics& statistics, int seats) {
    using namespace hexwright;
    Require(statistics.seatCount == seats);
    std::vector<BoardCorner> picked;
    int most = 0;
    int least = 0;
    for (int i = 0; i < statistics.seatCount; ++i) {
        const Seat& seat = statistics.seats[i];
        Require(seat.cornerCount >= 0 && seat.cornerCount <= 2);
        int pips = 0;
        for (int c = 0; c < seat.cornerCount; ++c) {
            pips += seat.corners[c].pips;
            picked.push_back(seat.corners[c]);
        }
        Require(seat.pips == pips);
        most = i == 0 ? pips : std::max(most, pips);
        least = i == 0 ? pips : std::min(least, pips);
    }
    for (size_t a = 0; a < picked.size(); ++a) {
        for (size_t b = a + 1; b < picked.size(); ++b)
            Require(SharedHexes(picked[a], picked[b]) < 2);
    }
    Require(statistics.seatSpread == most - least);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexwright;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CWorldBoard board;
    board.SetSizeType(0);
    DecodeWorldCode(text, board);
    const WorldStatistics statistics = ComputeWorldStatistics(board);
    CheckOpening(statistics, DefaultSeatCount(board.sizeType));
    // The most seats take the most corners, and run out of free ones first.
    CheckOpening(ComputeWorldStatistics(board, kMostSeats), kMostSeats);

    int hexes[kResourceCount] = {};
    int chipped = 0;
    int pips = 0;
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        if (!TakesChip(terrain))
            return;
        ++hexes[terrain - TerrainKind::Pasture];
        chipped += board.Number(x, y) != 0 ? 1 : 0;
        pips += ChipPips(board.Number(x, y));
    });
    int chips = 0;
    int resourcePips = 0;
    for (int resource = 0; resource < kResourceCount; ++resource) {
        const ResourceFigures& figures = statistics.resources[resource];
        Require(figures.hexes == hexes[resource]);
        Require(figures.red <= figures.chips && figures.chips <= figures.hexes);
        Require(statistics.largestGroup[resource] <= figures.hexes);
        Require((figures.hexes == 0) == (statistics.largestGroup[resource] == 0));
        chips += figures.chips;
        resourcePips += figures.pips;
    }
    Require(chips == chipped);
    Require(resourcePips == pips);
    Require(statistics.maxCornerPips >= 0 && statistics.maxCornerPips <= 15);
    Require(statistics.pipSpread >= 0);
    for (int i = 0; i < statistics.bestCornerCount; ++i) {
        Require(statistics.bestCorners[i].pips <= statistics.maxCornerPips);
        Require(i == 0 || statistics.bestCorners[i].pips <= statistics.bestCorners[i - 1].pips);
    }
    Require(statistics.bestCornerCount == 0 ||
            statistics.bestCorners[0].pips == statistics.maxCornerPips);
    for (int i = 0; i < statistics.unfairHarbours; ++i) {
        const HexPosition port = statistics.unfairHarbourPositions[i];
        Require(board.IsInFrame(port.x, port.y));
        Require(board.PortKindAt(port.x, port.y) >= PortKind::Sheep);
    }
    return 0;
}
