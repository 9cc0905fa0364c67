#pragma once

#include "board/WorldBoard.h"

namespace hexwright {

// The orientations a drop tries, in order: the island as grown, then ever
// larger turns, alternating clockwise and counter-clockwise.
inline constexpr int kIslandDropTurns[6] = {0, 1, 5, 2, 4, 3};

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
