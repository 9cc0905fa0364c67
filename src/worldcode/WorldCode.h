#pragma once

#include <string>
#include <string_view>

#include "board/WorldBoard.h"

namespace hexwright {

// The world code: the size type, every hex's tile and chip, and every port,
// packed into bytes and written six bits per character, least significant
// bits first, with the base64 alphabet and no padding.
std::string EncodeWorldCode(const CWorldBoard& board);
// The same code written at the end of `text`: a long list of codes reuses one
// buffer instead of allocating a text per world.
void AppendWorldCode(const CWorldBoard& board, std::string& text);

// What a decode let go of to turn a text into a board. A code the program
// wrote decodes with nothing let go of; anything else still gives a board,
// but one that is not the world the code was written from.
struct WorldCodeDecodeReport {
    // Characters outside the alphabet (spaces, line breaks, a full stop).
    int skippedCharacters = 0;
    // Alphabet characters after the last byte the board needed.
    int unusedLetters = 0;
    // The text stopped before the size type, a hex or a promised port.
    bool endedEarly = false;
    // Values replaced by valid ones (size type, terrain, chip, port kind or
    // direction) and ports dropped for lying outside the frame.
    int mappedValues = 0;

    // Whether the text held one whole world: characters skipped around or
    // inside a code take nothing from it, letters left over are more than it.
    bool IsComplete() const { return unusedLetters == 0 && !endedEarly && mappedValues == 0; }
};

// Clears the board and fills it from the text. Never fails: characters outside
// the alphabet are skipped, out-of-range values are mapped to valid ones, and a
// text that ends early leaves the rest of the board cleared. The report says
// which of these happened; it never changes what is decoded.
WorldCodeDecodeReport DecodeWorldCode(std::string_view text, CWorldBoard& board);

}  // namespace hexwright
