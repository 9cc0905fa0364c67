#pragma once

#include <string>

#include "board/BoardCell.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

// The rules every finished world keeps, as plain functions so the fuzzers can
// ask them too: each returns what is wrong and where, or the empty text.
namespace hexwright::test {

inline int CountPorts(const CWorldBoard& board) {
    int count = 0;
    board.ForEachFramePosition(
        [&](int x, int y) { count += board.PortKindAt(x, y) != PortKind::NoPort; });
    return count;
}

inline std::string At(int x, int y) {
    return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Ports lie on sea hexes or off the board, face a land hex and share no corner.
inline std::string PortRuleBroken(const CWorldBoard& board) {
    std::string broken;
    board.ForEachFramePosition([&](int x, int y) {
        if (!broken.empty())
            return;
        const int kind = board.PortKindAt(x, y);
        const int d = board.PortDirectionAt(x, y);
        if (kind == PortKind::NoPort) {
            if (d != 0)
                broken = "direction without port";
            return;
        }
        if (board.IsOnBoard(x, y) && board.Terrain(x, y) != TerrainKind::Sea)
            broken = "port on a non-sea hex";
        int tx = x, ty = y;
        StepInDirection(tx, ty, d);
        if (!board.IsOnBoard(tx, ty) || !IsLand(board.Terrain(tx, ty)))
            broken = "port facing no land";
        for (const int side : {-1, 1}) {
            int nx = x, ny = y;
            StepInDirection(nx, ny, TurnDirection(d, side));
            if (board.IsInFrame(nx, ny) && board.PortKindAt(nx, ny) != PortKind::NoPort &&
                board.PortDirectionAt(nx, ny) == TurnDirection(d, -side)) {
                broken = "ports sharing a corner";
            }
        }
        if (!broken.empty())
            broken += At(x, y) + " facing " + std::to_string(d);
    });
    return broken;
}

// Chips lie only on land that takes them; with enough chips every such hex has one.
inline std::string ChipRuleBroken(const CWorldBoard& board, bool poolSuffices) {
    std::string broken;
    board.ForEachHex([&](int x, int y) {
        if (!broken.empty())
            return;
        const int chip = board.Number(x, y);
        if (!TakesChip(board.Terrain(x, y))) {
            if (chip != 0)
                broken = "chip off chip-taking land";
        } else if (chip == 0) {
            if (poolSuffices)
                broken = "chip-taking hex bare";
        } else if (!IsValidChip(chip)) {
            broken = "chip value " + std::to_string(chip);
        }
        if (!broken.empty())
            broken += At(x, y);
    });
    return broken;
}

}  // namespace hexwright::test
