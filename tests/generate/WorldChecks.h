/*
 * Offers GoogleTest checks that walk a finished board and report the first broken placement rule
 * with its position. The port check visits frame positions, which include places off the board,
 * while the chip check visits hexes only. Both return an AssertionResult, so a test can expect
 * them directly and print the reason.
 */
#pragma once

#include <gtest/gtest.h>

#include "board/WorldBoard.h"

namespace hexwright::test {

inline int CountPorts(const CWorldBoard& board) {
    int count = 0;
    // The comparison adds 1 for a port and 0 for none.
    board.ForEachFramePosition([&](int x, int y) { count += board.PortKindAt(x, y) != NoPort; });
    return count;
}

// Ports lie on sea hexes or off the board, face a land hex and share no corner.
inline ::testing::AssertionResult PortsAreWellPlaced(const CWorldBoard& board) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    board.ForEachFramePosition([&](int x, int y) {
        // The walk does not stop at a failure, so later positions return here and the first
        // failing position stays in the message.
        if (!result)
            return;
        const int kind = board.PortKindAt(x, y);
        const int d = board.PortDirectionAt(x, y);
        if (kind == NoPort) {
            if (d != 0)
                result = ::testing::AssertionFailure() << "direction without port";
            return;
        }
        if (board.IsOnBoard(x, y) && board.Terrain(x, y) != Sea) {
            result = ::testing::AssertionFailure() << "port on a non-sea hex";
        }
        int tx = x, ty = y;
        StepInDirection(tx, ty, d);
        if (!board.IsOnBoard(tx, ty) || !IsLand(board.Terrain(tx, ty))) {
            result = ::testing::AssertionFailure() << "port facing no land";
        }
        // The neighbour one turn to either side of d touches the same land hex. If its port faces
        // one turn the other way, both ports look at that hex over adjoining sides, which meet in
        // a corner.
        for (const int side : {-1, 1}) {
            int nx = x, ny = y;
            StepInDirection(nx, ny, TurnDirection(d, side));
            if (board.IsInFrame(nx, ny) && board.PortKindAt(nx, ny) != NoPort &&
                board.PortDirectionAt(nx, ny) == TurnDirection(d, -side)) {
                result = ::testing::AssertionFailure() << "ports sharing a corner";
            }
        }
        if (!result)
            result << " at (" << x << ", " << y << ") facing " << d;
    });
    return result;
}

// Chips lie only on land that takes them; with enough chips every such hex has one.
inline ::testing::AssertionResult ChipsAreWellPlaced(const CWorldBoard& board, bool poolSuffices) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    board.ForEachHex([&](int x, int y) {
        if (!result)
            return;
        // Number gives 0 for a hex without a chip.
        const int chip = board.Number(x, y);
        if (!TakesChip(board.Terrain(x, y))) {
            if (chip != 0)
                result = ::testing::AssertionFailure() << "chip off chip-taking land";
        } else if (chip == 0) {
            // When the pool may run out, a bare hex is accepted; the other chip rules still hold.
            if (poolSuffices)
                result = ::testing::AssertionFailure() << "chip-taking hex bare";
        } else if (!IsValidChip(chip)) {
            result = ::testing::AssertionFailure() << "chip value " << chip;
        }
        if (!result)
            result << " at (" << x << ", " << y << ")";
    });
    return result;
}

}  // namespace hexwright::test
