#pragma once

#include <string>

#include "board/WorldBoard.h"

namespace hexwright {

// A readable account of a board: its size, each row's tiles and chips, and
// each port with its position, kind and facing.
std::string DescribeBoard(const CWorldBoard& board);

}  // namespace hexwright
