/*
 * Two passes that spend a sea allowance on empty hexes. The counter belongs to the caller and
 * drops by one per hex laid, so whatever one pass leaves can go to the next. Each pass stops at
 * zero or at the end of the board.
 */
#include "generate/SeaPasses.h"

namespace hexwright {

namespace {

bool TouchesLand(const CWorldBoard& board, int x, int y) {
    return board.AnyNeighbourOnBoard(
        x, y, [&](int nx, int ny) { return IsLand(board.cells[ny][nx].terrain); });
}

}  // namespace

void AddCoast(BuildContext& context, int& seaAllowance) {
    CWorldBoard& board = context.board();
    for (int y = board.height - 1; y >= 0; --y) {
        // Hexes sit on columns of their row's parity: row 2 visits x = 0, 2, 4 and row 3 visits x
        // = 1, 3, 5.
        for (int x = y & 1; x < board.width; x += 2) {
            if (seaAllowance <= 0)
                return;
            if (board.Terrain(x, y) != TerrainKind::Empty || !TouchesLand(board, x, y))
                continue;
            ExpectWritten(board.SetTerrain(x, y, TerrainKind::Sea));
            context.Step();
            --seaAllowance;
        }
    }
}

void AddFinalSea(BuildContext& context, int& seaAllowance) {
    CWorldBoard& board = context.board();
    for (int y = 0; y < board.height; ++y) {
        for (int x = y & 1; x < board.width; x += 2) {
            if (seaAllowance <= 0)
                return;
            if (board.Terrain(x, y) != TerrainKind::Empty)
                continue;
            ExpectWritten(board.SetTerrain(x, y, TerrainKind::Sea));
            context.Step();
            --seaAllowance;
        }
    }
}

}  // namespace hexwright
