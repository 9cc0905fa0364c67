/*
 * Resets a board's cells, switches its size, and searches a hex's neighbours for a number;
 * clearing keeps the size, and resizing keeps the cells.
 */
#include "board/WorldBoard.h"

#include <array>
#include <cstring>

namespace hexwright {

void CWorldBoard::Clear() {
    // One block copy: every build clears two boards.
    static constexpr auto kCleared = [] {
        std::array<std::array<BoardCell, kBoardColumns>, kBoardRows> cleared{};
        return cleared;
    }();
    // The copy's length comes from cells, so a smaller source would be read past its end.
    static_assert(sizeof(kCleared) == sizeof(cells));
    std::memcpy(cells, kCleared.data(), sizeof(cells));
}

// An unknown type changes nothing; type 6 sets 9 by 5.
bool CWorldBoard::SetSizeType(int type) {
    if (!IsKnownSizeType(type))
        return false;
    const BoardExtent extent = SizeTypeExtent(type);
    sizeType = type;
    width = extent.width;
    height = extent.height;
    return true;
}

// Only neighbours are bounds-checked, so (x, y) itself may lie off the board.
bool CWorldBoard::HasNeighbourNumber(int x, int y, int value) const {
    return AnyNeighbourOnBoard(x, y, [&](int nx, int ny) { return cells[ny][nx].number == value; });
}

}  // namespace hexwright
