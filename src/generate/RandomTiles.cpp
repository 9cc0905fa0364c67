#include "generate/RandomTiles.h"

namespace hexwright {

void BuildRandomTiles(BuildContext& context, CTilePool& landPool) {
    CWorldBoard& board = context.board();
    board.ForEachHexBottomUp([&](int x, int y) {
        // A pool that runs short leaves the remaining hexes as they are.
        board.SetTerrainOnBoard(x, y, landPool.TakeFront());
        context.Step();
    });
}

}  // namespace hexwright
