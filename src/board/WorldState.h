#pragma once

#include "board/WorldBoard.h"

namespace hexwright {

// What the board view shows while a build runs.
enum class BoardViewMode : int {
    Board = 0,
    IslandPreview = 1,
    HeightMap = 2,
    LandMask = 3,
};

// Everything a build works on and the view draws from. A plain value, so the
// build worker can hand consistent copies to the painting thread.
struct WorldState {
    CWorldBoard mainBoard;
    CWorldBoard islandWorkBoard;
    // The Terrain Generator's height of each hex, [y][x]; the height map and
    // land mask views draw it. A plain array, not a Qt container.
    double HeightGrid[kMaxBoardHeight][kMaxBoardWidth] = {};
    BoardViewMode viewMode = BoardViewMode::Board;

    WorldState() {
        mainBoard.Clear();
        islandWorkBoard.Clear();
    }
};

}  // namespace hexwright
