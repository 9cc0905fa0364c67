/*
 * Plans a board picture as lists of sprite copies and marks, without drawing anything.
 * PlanBoardScene sizes the canvas, then lets each layer append to the same sprite list; list order
 * is drawing order, so the order of these calls decides what covers what. The tables of sheet
 * names and sizes follow the order of SceneSheet and must change with it.
 */
#include "scene/BoardScene.h"

namespace hexwright {

namespace {

// The chip sheet has no picture for 7: 8 and up sit one picture lower.
int ChipPicture(int number) {
    // 2 gives 0 and 6 gives 4, then 8 gives 5 and 12 gives 9.
    return number <= 7 ? number - 2 : number - 3;
}

void PlanTiles(const CWorldBoard& board, std::vector<SpriteDraw>& sprites) {
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        // The terrain number is also the picture's index in the sheet: terrain 3 is copied from x
        // = 225.
        if (terrain < TerrainKind::Sea || terrain > TerrainKind::Desert)
            return;
        sprites.push_back({SceneSheet::Tiles,
                           {terrain * kTileSize.width, 0, kTileSize.width, kTileSize.height},
                           HexBoxPoint(board, x, y)});
    });
}

void PlanChips(const CWorldBoard& board, std::vector<SpriteDraw>& sprites) {
    board.ForEachHex([&](int x, int y) {
        const int number = board.Number(x, y);
        if (number <= 0 || !IsValidChip(number))
            return;
        sprites.push_back(
            {SceneSheet::Numbers,
             {ChipPicture(number) * kChipSize.width, 0, kChipSize.width, kChipSize.height},
             ChipPoint(board, x, y)});
    });
}

void PlanPorts(const CWorldBoard& board, std::vector<SpriteDraw>& sprites) {
    board.ForEachFramePosition([&](int x, int y) {
        const int kind = board.PortKindAt(x, y);
        const int direction = board.PortDirectionAt(x, y);
        if (kind < PortKind::Generic || kind > PortKind::Wheat || direction < 0 || direction > 5)
            return;
        // Each kind takes six pictures in a row, one per direction: kind 2 facing 3 is picture 15,
        // at x = 705.
        const int picture = 6 * kind + direction;
        sprites.push_back({SceneSheet::Ports,
                           {picture * kPortSize.width, 0, kPortSize.width, kPortSize.height},
                           PortPoint(board, x, y, direction)});
    });
}

}  // namespace

std::string_view SceneSheetName(SceneSheet sheet) {
    // Indexed by the enum's value without a range check; a name missing at the end would still
    // compile and read as empty.
    constexpr std::string_view kNames[kSceneSheetCount] = {
        "frame", "frame_strips", "large_frame", "frame_extensions", "tiles", "numbers", "ports"};
    return kNames[static_cast<int>(sheet)];
}

SceneSize SceneSheetSize(SceneSheet sheet) {
    constexpr SceneSize kSizes[kSceneSheetCount] = {
        {461, 553},
        {222, 128},
        {682, 524},
        {324, 160},
        {10 * kTileSize.width, kTileSize.height},
        {10 * kChipSize.width, kChipSize.height},
        {36 * kPortSize.width, kPortSize.height},
    };
    return kSizes[static_cast<int>(sheet)];
}

BoardScene PlanBoardScene(const CWorldBoard& board, SceneOptions options) {
    BoardScene scene;
    scene.canvas = CanvasSize(board);
    if (options.seaFrame)
        PlanSeaFrame(board, scene.sprites);
    // Chips and ports come after the tiles, which would otherwise cover them.
    PlanTiles(board, scene.sprites);
    PlanChips(board, scene.sprites);
    PlanPorts(board, scene.sprites);
    // The statistics are computed only when marks are wanted; otherwise the mark list stays empty.
    if (options.balanceMarks)
        scene.marks = PlanBalanceMarks(board, ComputeWorldStatistics(board, options.markSeats));
    return scene;
}

}  // namespace hexwright
