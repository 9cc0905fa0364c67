#pragma once

#include "board/WorldBoard.h"

namespace hexwright {

// Whole-board moves of the land layer (terrain and chips; ports stay): the
// island drop as the rules tell it is made of them. Each either moves every
// tile or, when one would leave the board, changes nothing and returns false.
bool ShiftNorthEast(CWorldBoard& board);
bool ShiftEast(CWorldBoard& board);
bool ShiftDown(CWorldBoard& board);
bool ShiftSouthWest(CWorldBoard& board);
bool ShiftWest(CWorldBoard& board);
bool ShiftNorthWest(CWorldBoard& board);
bool ShiftUp(CWorldBoard& board);
// Turns every tile by sixths of a turn clockwise about the centre hex.
bool RotateBoard(CWorldBoard& board, int sixths);
// Copies the other board's tiles and chips onto free hexes of target, all or
// nothing.
bool OverlayBoard(CWorldBoard& target, const CWorldBoard& other);

}  // namespace hexwright
