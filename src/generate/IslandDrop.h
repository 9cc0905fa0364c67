#pragma once

#include "board/WorldBoard.h"

namespace hexwright {

// The orientations a drop tries, in order: the island as grown, then ever
// larger turns, alternating clockwise and counter-clockwise.
inline constexpr int kIslandDropTurns[6] = {0, 1, 5, 2, 4, 3};

// The island drop as the rules tell it, for any island board: each
// orientation is pushed to the bottom left, raised row by row and swept east,
// and every position where the island overlays the target is weighed by the
// fill of the target's rows, bottom row first; ties keep the earlier. Made of
// whole-board shifts, turns and overlays.
bool DropIslandByBoardShifts(const CWorldBoard& island, CWorldBoard& target);

// Whether the mask search below can place this island board: a plain
// rectangle of odd extents (there a shift fails exactly when a tile would
// leave the board, so every shift is a translation) holding valid terrain
// codes and no chips.
bool IsMaskDroppable(const CWorldBoard& island);

// The island drop worked out on the island's tile list and on row bit masks
// of the target instead of shifted and overlaid board copies. It visits the
// same orientations, pushes, raises and sweep positions in the same order, so
// it picks the same placement; target is changed only when a placement is
// found. Needs IsMaskDroppable (island).
bool DropIslandByMasks(const CWorldBoard& island, CWorldBoard& target);

}  // namespace hexwright
