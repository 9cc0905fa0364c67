#include "render/DrawBoard.h"

#include "render/BalanceMarks.h"
#include "render/BoardGeometry.h"
#include "render/SeaFrame.h"

namespace hexwright {

namespace {

// The chip sheet has no picture for 7: 8 and up sit one picture lower.
int ChipPicture(int number) {
    return number <= 7 ? number - 2 : number - 3;
}

void DrawTiles(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets) {
    board.ForEachHex([&](int x, int y) {
        const int terrain = board.Terrain(x, y);
        if (terrain < Sea || terrain > Desert)
            return;
        DrawSprite(painter, HexBoxPoint(board, x, y), sheets.tiles,
                   {QPoint(terrain * kTileSize.width(), 0), kTileSize}, sheets.scale);
    });
}

void DrawChips(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets) {
    board.ForEachHex([&](int x, int y) {
        const int number = board.Number(x, y);
        if (number <= 0 || !IsValidChip(number))
            return;
        DrawSprite(painter, ChipPoint(board, x, y), sheets.numbers,
                   {QPoint(ChipPicture(number) * kChipSize.width(), 0), kChipSize}, sheets.scale);
    });
}

void DrawPorts(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets) {
    board.ForEachFramePosition([&](int x, int y) {
        const int kind = board.PortKindAt(x, y);
        const int direction = board.PortDirectionAt(x, y);
        if (kind < Generic || kind > Wheat || direction < 0 || direction > 5)
            return;
        const int picture = 6 * kind + direction;
        DrawSprite(painter, PortPoint(board, x, y, direction), sheets.ports,
                   {QPoint(picture * kPortSize.width(), 0), kPortSize}, sheets.scale);
    });
}

}  // namespace

void DrawBoard(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets,
               bool withSeaFrame, bool withBalanceMarks) {
    if (withSeaFrame)
        DrawSeaFrame(painter, board, sheets);
    DrawTiles(painter, board, sheets);
    DrawChips(painter, board, sheets);
    DrawPorts(painter, board, sheets);
    if (withBalanceMarks)
        DrawBalanceMarks(painter, board, ComputeWorldStatistics(board));
}

}  // namespace hexwright
