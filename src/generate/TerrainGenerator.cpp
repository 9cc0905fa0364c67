#include "generate/TerrainGenerator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "generate/HeightProgram.h"

namespace hexwright {

namespace {

constexpr double kMaskLand = 1.0;
constexpr double kMaskSea = -1.0;

// The k-th smallest of values, counted from 0; reorders them. Quickselect
// whose partition moves every value the same way whatever it compares to:
// which side a height falls on is as random as the heights, and a branch on
// it would be mispredicted half the time.
double KthSmallest(double* values, int count, int k) {
    int low = 0;
    int high = count;
    while (high - low > 1) {
        // The median of the first, middle and last value, kept at the end.
        const int middle = low + (high - low) / 2;
        const int last = high - 1;
        if (values[middle] < values[low])
            std::swap(values[middle], values[low]);
        if (values[last] < values[low])
            std::swap(values[last], values[low]);
        if (values[middle] < values[last])
            std::swap(values[middle], values[last]);
        const double pivot = values[last];
        int store = low;
        for (int i = low; i < last; ++i) {
            const double value = values[i];
            values[i] = values[store];
            values[store] = value;
            store += value < pivot ? 1 : 0;
        }
        std::swap(values[store], values[last]);
        if (k == store)
            return values[store];
        if (k < store)
            high = store;
        else
            low = store + 1;
    }
    return values[low];
}

// The height of the landTiles-th highest hex; hexes at least this high become
// land. Returns false when no hex is to be land.
bool LandThreshold(const CWorldBoard& board, const HeightField& grid, int landTiles,
                   ShortCuts shortCuts, double& threshold) {
    if (landTiles <= 0)
        return false;
    std::array<double, kMaxBoardWidth * kMaxBoardHeight> heights;
    int count = 0;
    board.ForEachHex([&](int x, int y) { heights[count++] = grid[y][x]; });
    if (count == 0)
        return false;
    const int rank = count - std::min(landTiles, count);
    if (shortCuts == ShortCuts::Literal) {
        std::sort(heights.begin(), heights.begin() + count);
        threshold = heights[rank];
        return true;
    }
    // Only the one height at that rank matters, not the order of the rest.
    threshold = KthSmallest(heights.data(), count, rank);
    return true;
}

}  // namespace

void BuildTerrain(BuildContext& context, CTilePool& landPool, int landTiles, double hillFactor) {
    WorldState& world = context.world;
    CWorldBoard& board = context.board();
    HeightField& grid = world.HeightGrid;
    const int w = board.width;
    const int h = board.height;

    world.viewMode = BoardViewMode::HeightMap;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            grid[r][c] = 0.5;
    }
    context.Step();

    // Nobody sees the heights of an unwatched build before the mask replaces
    // them, so only the refilled heights that feed later ones are worked out.
    const bool everyHeight = context.watched || context.shortCuts == ShortCuts::Literal;
    const auto refills =
        everyHeight ? CHeightProgram::Refills::Whole : CHeightProgram::Refills::ReadOnly;
    CHeightProgram::For(w, h).Run(grid, context, hillFactor, refills);

    for (int r = 0; r < h; ++r) {
        for (int c = 0; c + 1 <= w - 1; c += 2) {
            const double v = (grid[r][c] + grid[r][c + 1]) * 0.5;
            grid[r][c] = v;
            grid[r][c + 1] = v;
        }
    }

    double threshold = 0.0;
    const bool anyLand = LandThreshold(board, grid, landTiles, context.shortCuts, threshold);
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            grid[r][c] = anyLand && grid[r][c] >= threshold ? kMaskLand : kMaskSea;
        }
    }
    world.viewMode = BoardViewMode::LandMask;
    context.Step();

    board.ForEachHexBottomUp([&](int x, int y) {
        const bool land = grid[y][x] > 0.0 && !landPool.IsEmpty();
        ExpectWritten(board.SetTerrain(
            x, y, land ? landPool.TakeFront() : static_cast<int>(TerrainKind::Sea)));
        context.Step();
    });
    world.viewMode = BoardViewMode::Board;
}

}  // namespace hexwright
