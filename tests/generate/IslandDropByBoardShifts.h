#pragma once

#include "board/WorldBoard.h"

namespace hexwright::test {

// The island drop as the rules describe it, made with whole-board shifts,
// turns and overlays, for any island board: the reference the builder's row
// mask search is held to.
bool DropIslandByBoardShifts(const CWorldBoard& island, CWorldBoard& target);

}  // namespace hexwright::test
