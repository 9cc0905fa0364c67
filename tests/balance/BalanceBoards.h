#pragma once

#include <initializer_list>

#include "board/BoardCell.h"
#include "board/WorldBoard.h"

namespace hexwright::test {

struct PlacedHex {
    int x;
    int y;
    int terrain;
    int number;
};

struct PlacedPort {
    int x;
    int y;
    int kind;
    int direction;
};

// An empty board of the size type.
inline CWorldBoard SizedBoard(int sizeType) {
    CWorldBoard board;
    board.SetSizeType(sizeType);
    board.Clear();
    return board;
}

// A 19-hex hexagon (size type 6) of sea with the given land and ports. Rows
// run x 2-6, 1-7, 0-8, 1-7, 2-6.
inline CWorldBoard SeaBoardWith(std::initializer_list<PlacedHex> hexes,
                                std::initializer_list<PlacedPort> ports = {}) {
    CWorldBoard board = SizedBoard(6);
    board.ForEachHex([&board](int x, int y) { board.SetTerrain(x, y, TerrainKind::Sea); });
    for (const PlacedHex& hex : hexes) {
        board.SetTerrain(hex.x, hex.y, hex.terrain);
        board.SetNumber(hex.x, hex.y, hex.number);
    }
    for (const PlacedPort& port : ports) {
        board.SetPortKind(port.x, port.y, port.kind);
        board.SetPortDirection(port.x, port.y, port.direction);
    }
    return board;
}

}  // namespace hexwright::test
