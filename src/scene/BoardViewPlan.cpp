/*
 * Turns a world and its view mode into a drawing plan; nothing is painted here. PlanBoardView has
 * PlanBoardScene plan the board pictures, then adds plain rectangles for the height map or land
 * mask, or a second board beneath for the island preview. Both kinds of rectangle start from the
 * same board origin as the tiles, so they line up with the hexes.
 */
#include "scene/BoardViewPlan.h"

#include <algorithm>

namespace hexwright {

namespace {

constexpr int kIslandLayerOpacity = 192;

// The height map gives each grid cell one step of the grid, the land mask each
// hex two columns' steps; both sit centred in the box of the hex's tile.
constexpr SceneSize kHeightCell{kHexStepX, kHexStepY};
constexpr SceneSize kMaskHex{2 * kHexStepX, kHexStepY};
// Integer halving drops the odd half pixel: a height cell lands at (19, 11) in the 75 x 86 box, a
// mask hex at (0, 11).
constexpr ScenePoint CentredInTileBox(SceneSize size) {
    return {(kTileSize.width - size.width) / 2, (kTileSize.height - size.height) / 2};
}

constexpr SceneColour kBlue{0, 0, 255};
constexpr SceneColour kGreen{0, 255, 0};

// One fill per stored grid cell, row by row. Cells are exactly one step in size, so they meet
// without gaps or overlap.
std::vector<SceneFill> HeightMapFills(const WorldState& world) {
    const CWorldBoard& board = world.mainBoard;
    const ScenePoint origin = BoardOrigin(board) + CentredInTileBox(kHeightCell);
    const int rows = board.StoredRows();
    const int columns = board.StoredColumns();
    std::vector<SceneFill> fills;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const auto grey = static_cast<uint8_t>(HeightGrey(world.HeightGrid[y][x]));
            fills.push_back({{origin.x + kHexStepX * x, origin.y + kHexStepY * y, kHeightCell.width,
                              kHeightCell.height},
                             {grey, grey, grey}});
        }
    }
    return fills;
}

std::vector<SceneFill> LandMaskFills(const WorldState& world) {
    const CWorldBoard& board = world.mainBoard;
    std::vector<SceneFill> fills;
    board.ForEachHex([&](int x, int y) {
        const ScenePoint at = HexBoxPoint(board, x, y) + CentredInTileBox(kMaskHex);
        // Zero counts as land, as does NaN, since the comparison is then false.
        fills.push_back({{at.x, at.y, kMaskHex.width, kMaskHex.height},
                         world.HeightGrid[y][x] < 0 ? kBlue : kGreen});
    });
    return fills;
}

}  // namespace

int HeightGrey(double height) {
    // Written so that a NaN height comes out black instead of undefined.
    const double clamped = height > -0.5 ? std::min(height, 1.5) : -0.5;
    // Maps -0.5..1.5 onto 0..255, truncating: height 0 gives 63, 0.5 gives 127. The clamp keeps
    // the result within the uint8_t that HeightMapFills casts it to.
    return static_cast<int>((clamped + 0.5) * 127.5);
}

// Must pick the same board as PlanBoardView does for its scene, or the two disagree on the canvas
// size.
SceneSize BoardViewCanvas(const WorldState& world) {
    return CanvasSize(world.viewMode == BoardViewMode::IslandPreview ? world.islandWorkBoard
                                                                     : world.mainBoard);
}

BoardViewScene PlanBoardView(const WorldState& world, MarkOptions marks) {
    BoardViewScene view;
    switch (world.viewMode) {
        case BoardViewMode::Board:
            view.scene = PlanBoardScene(world.mainBoard, {true, marks.shown, marks.seats});
            break;
        case BoardViewMode::IslandPreview: {
            view.scene = PlanBoardScene(world.islandWorkBoard, {false});
            view.opacity = kIslandLayerOpacity;
            const SceneSize canvas = view.scene.canvas;
            view.under = PlanBoardScene(world.mainBoard);
            // The main board takes the island's canvas size, so halving it into underTo keeps its
            // proportions.
            view.under->canvas = canvas;
            // Subtracting the half rounds odd sizes up, so the quarter reaches the bottom edge:
            // 461 x 553 gives y 276, width 231, height 277.
            view.underTo = {0, canvas.height / 2, canvas.width - canvas.width / 2,
                            canvas.height - canvas.height / 2};
            break;
        }
        case BoardViewMode::HeightMap:
            view.scene = PlanBoardScene(world.mainBoard);
            view.fills = HeightMapFills(world);
            break;
        case BoardViewMode::LandMask:
            view.scene = PlanBoardScene(world.mainBoard);
            view.fills = LandMaskFills(world);
            break;
        default:
            // An unknown mode still needs a canvas size for the background.
            view.scene.canvas = CanvasSize(world.mainBoard);
            break;
    }
    return view;
}

}  // namespace hexwright
