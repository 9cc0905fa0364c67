// The statistics of any decoded world code: computing them must never touch
// memory outside the board (the sanitizers watch for that), and their counts
// must agree with the board they describe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "balance/WorldStatistics.h"
#include "worldcode/WorldCode.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexwright;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CWorldBoard board;
    board.SetSizeType(0);
    DecodeWorldCode(text, board);
    const WorldStatistics statistics = ComputeWorldStatistics(board);

    int hexes[kResourceCount] = {};
    int chipped = 0;
    int pips = 0;
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        if (!TakesChip(terrain))
            return;
        ++hexes[terrain - Pasture];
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
        Require(board.PortKindAt(port.x, port.y) >= Sheep);
    }
    return 0;
}
