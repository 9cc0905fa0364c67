#include "generate/TerrainGenerator.h"

#include <algorithm>
#include <array>

namespace hexwright {

namespace {

using Grid = double[kMaxBoardHeight][kMaxBoardWidth];

constexpr double kMaskLand = 1.0;
constexpr double kMaskSea = -1.0;

// Every height operation below is written in the exact order that decides the
// world: the same seed must give bit-identical heights everywhere.

// Refills the rectangle from its four corners by bilinear interpolation. The
// refills feed later corner reads, so they are part of the computation.
void FillBilinear(Grid& grid, int x0, int x1, int y0, int y1) {
    if (y0 > y1)
        return;
    const double topLeft = grid[y0][x0];
    const double topRight = grid[y0][x1];
    const double bottomLeft = grid[y1][x0];
    const double bottomRight = grid[y1][x1];
    const int rows = y1 - y0;
    const int columns = x1 - x0;
    for (int g = 0; g <= rows; ++g) {
        const double o = rows == 0 ? 1.0 : static_cast<double>(rows - g);
        const double m = rows == 0 ? 1.0 : static_cast<double>(rows);
        const double left = (g * bottomLeft + o * topLeft) / m;
        const double right = (g * bottomRight + o * topRight) / m;
        for (int c = 0; c <= columns; ++c) {
            const double e = columns == 0 ? 1.0 : static_cast<double>(columns - c);
            const double d = columns == 0 ? 1.0 : static_cast<double>(columns);
            grid[y0 + g][x0 + c] = (c * right + e * left) / d;
        }
    }
}

class MidpointDisplacement {
public:
    MidpointDisplacement(BuildContext& context, Grid& grid, double hillFactor)
        : context_(context), grid_(grid), hillFactor_(hillFactor) {}

    double CornerHeight() { return context_.random.RandomInRange(-5000, 5000) * 0.0001; }

    // Midpoint displacement of one rectangle; leftDone and topDone say that a
    // neighbouring rectangle already set the midpoint of that edge.
    void Subdivide(int x0, int x1, int y0, int y1, double a, bool leftDone, bool topDone) {
        for (;;) {
            const bool wide = x1 - x0 > 1;
            const bool tall = y1 - y0 > 1;
            if (!wide && !tall)
                return;
            const int mx = (x0 + x1) / 2;
            const int my = (y0 + y1) / 2;
            const double topLeft = grid_[y0][x0];
            const double topRight = grid_[y0][x1];
            const double bottomLeft = grid_[y1][x0];
            const double bottomRight = grid_[y1][x1];
            if (wide) {
                if (tall) {
                    const double displacement = Displacement(a);
                    grid_[my][mx] =
                        displacement + (((bottomRight + bottomLeft) + topRight) + topLeft) * 0.25;
                    FillBilinear(grid_, x0, mx, y0, my);
                    FillBilinear(grid_, mx, x1, y0, my);
                    FillBilinear(grid_, x0, mx, my, y1);
                    FillBilinear(grid_, mx, x1, my, y1);
                    context_.Step();
                }
                if (!topDone) {
                    const double displacement = Displacement(a);
                    grid_[y0][mx] = displacement + (topRight + topLeft) * 0.5;
                    FillBilinear(grid_, x0, mx, y0, my);
                    FillBilinear(grid_, mx, x1, y0, my);
                    context_.Step();
                }
                const double displacement = Displacement(a);
                grid_[y1][mx] = displacement + (bottomRight + bottomLeft) * 0.5;
                FillBilinear(grid_, x0, mx, my, y1);
                FillBilinear(grid_, mx, x1, my, y1);
                context_.Step();
            }
            if (tall) {
                if (!leftDone) {
                    const double displacement = Displacement(a);
                    grid_[my][x0] = displacement + (bottomLeft + topLeft) * 0.5;
                    FillBilinear(grid_, x0, mx, y0, my);
                    FillBilinear(grid_, x0, mx, my, y1);
                    context_.Step();
                }
                const double displacement = Displacement(a);
                grid_[my][x1] = displacement + (bottomRight + topRight) * 0.5;
                FillBilinear(grid_, mx, x1, y0, my);
                FillBilinear(grid_, mx, x1, my, y1);
                context_.Step();
            }
            a = a * hillFactor_;
            Subdivide(x0, mx, y0, my, a, leftDone, topDone);
            Subdivide(mx, x1, y0, my, a, true, topDone);
            Subdivide(x0, mx, my, y1, a, leftDone, true);
            x0 = mx;
            y0 = my;
            leftDone = true;
            topDone = true;
        }
    }

private:
    // One draw even when the amplitude truncates to 0, so the draw sequence
    // does not depend on the hill factor.
    double Displacement(double a) {
        const int k = static_cast<int>(a * 10000.0);
        return context_.random.RandomInRange(-k, k) * 0.0001;
    }

    BuildContext& context_;
    Grid& grid_;
    double hillFactor_;
};

// The height of the landTiles-th highest hex; hexes at least this high become
// land. Returns false when no hex is to be land.
bool LandThreshold(const CWorldBoard& board, const Grid& grid, int landTiles, double& threshold) {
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

void BuildTerrain(BuildContext& context, TilePool& landPool, int landTiles, double hillFactor) {
    WorldState& world = context.world;
    CWorldBoard& board = context.board();
    Grid& grid = world.HeightGrid;
    const int w = board.width;
    const int h = board.height;

    world.viewMode = HeightMap;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            grid[r][c] = 0.5;
    }
    context.Step();

    MidpointDisplacement subdivision(context, grid, hillFactor);
    grid[0][0] = subdivision.CornerHeight();
    grid[0][w - 1] = subdivision.CornerHeight();
    grid[h - 1][0] = subdivision.CornerHeight();
    grid[h - 1][w - 1] = subdivision.CornerHeight();
    FillBilinear(grid, 0, w - 1, 0, h - 1);
    context.Step();
    subdivision.Subdivide(0, w - 1, 0, h - 1, 0.5, false, false);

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
