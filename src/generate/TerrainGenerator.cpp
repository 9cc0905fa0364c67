#include "generate/TerrainGenerator.h"

#include <algorithm>
#include <array>

#include "generate/HeightProgram.h"

namespace hexwright {

namespace {

constexpr double kMaskLand = 1.0;
constexpr double kMaskSea = -1.0;

// The height of the landTiles-th highest hex; hexes at least this high become
// land. Returns false when no hex is to be land.
bool LandThreshold(const CWorldBoard& board, const HeightGrid& grid, int landTiles,
                   double& threshold) {
    if (landTiles <= 0)
        return false;
    std::array<double, kMaxBoardWidth * kMaxBoardHeight> heights;
    int count = 0;
    board.ForEachHex([&](int x, int y) { heights[count++] = grid[y][x]; });
    if (count == 0)
        return false;
    // Only the one height at that rank matters, not the order of the rest.
    const auto rank = heights.begin() + (count - std::min(landTiles, count));
    std::nth_element(heights.begin(), rank, heights.begin() + count);
    threshold = *rank;
    return true;
}

}  // namespace

void BuildTerrain(BuildContext& context, TilePool& landPool, int landTiles, double hillFactor,
                  HopelessSearch search) {
    WorldState& world = context.world;
    CWorldBoard& board = context.board();
    HeightGrid& grid = world.HeightGrid;
    const int w = board.width;
    const int h = board.height;

    world.viewMode = HeightMap;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            grid[r][c] = 0.5;
    }
    context.Step();

    // Nobody sees the heights of an unwatched build before the mask replaces
    // them, so only the refilled heights that feed later ones are worked out.
    const bool everyHeight = context.watched || search == HopelessSearch::DrawEach;
    const auto refills =
        everyHeight ? HeightProgram::Refills::Whole : HeightProgram::Refills::ReadOnly;
    HeightProgram::For(w, h).Run(grid, context, hillFactor, refills);

    for (int r = 0; r < h; ++r) {
        for (int c = 0; c + 1 <= w - 1; c += 2) {
            const double v = (grid[r][c] + grid[r][c + 1]) * 0.5;
            grid[r][c] = v;
            grid[r][c + 1] = v;
        }
    }

    double threshold = 0.0;
    const bool anyLand = LandThreshold(board, grid, landTiles, threshold);
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            grid[r][c] = anyLand && grid[r][c] >= threshold ? kMaskLand : kMaskSea;
        }
    }
    world.viewMode = LandMask;
    context.Step();

    board.ForEachHexBottomUp([&](int x, int y) {
        const bool land = grid[y][x] > 0.0 && !landPool.IsEmpty();
        ExpectWritten(board.SetTerrain(x, y, land ? landPool.TakeFront() : static_cast<int>(Sea)));
        context.Step();
    });
    world.viewMode = Board;
}

}  // namespace hexwright
