#pragma once

#include <string>
#include <string_view>

#include "board/WorldBoard.h"

namespace hexwright {

// The world code: the size type, every hex's tile and chip, and every port,
// packed into bytes and written six bits per character, least significant
// bits first, with the base64 alphabet and no padding.
std::string EncodeWorldCode(const CWorldBoard& board);

// Clears the board and fills it from the text. Never fails: characters outside
// the alphabet are skipped, out-of-range values are mapped to valid ones, and a
// text that ends early leaves the rest of the board cleared.
void DecodeWorldCode(std::string_view text, CWorldBoard& board);

}  // namespace hexwright
