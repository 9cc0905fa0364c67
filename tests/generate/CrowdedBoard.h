#pragma once

#include "board/BoardCell.h"
#include "board/WorldBoard.h"

#include "../balance/BalanceBoards.h"

namespace hexwright::test {

// A board with every hex covered: land of every kind with chips, and a port on
// every frame position off the board, so that drawing it draws every layer as
// much as it ever can.
inline CWorldBoard CrowdedBoard(int sizeType) {
    constexpr int kChips[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    CWorldBoard board = SizedBoard(sizeType);
    int counter = 0;
    board.ForEachHex([&](int x, int y) {
        board.SetTerrain(x, y, TerrainKind::Pasture + counter % 6);
        board.SetNumber(x, y, kChips[counter % 10]);
        ++counter;
    });
    board.ForEachFramePosition([&](int x, int y) {
        if (board.IsOnBoard(x, y))
            return;
        board.SetPortKind(x, y, counter % 6);
        board.SetPortDirection(x, y, counter % 6);
        ++counter;
    });
    return board;
}

}  // namespace hexwright::test
