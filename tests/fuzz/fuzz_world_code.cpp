// Decodes arbitrary text, re-encodes the board and decodes that again: the two
// boards must agree, and no input may make the decoder touch memory outside
// the board (the sanitizers watch for that).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Require.h"
#include "worldcode/WorldCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexwright;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CWorldBoard first;
    first.SetSizeType(0);
    DecodeWorldCode(text, first);
    const std::string code = EncodeWorldCode(first);
    CWorldBoard second;
    DecodeWorldCode(code, second);
    fuzz::Require(first == second, "a code decodes to another board than its own");
    fuzz::Require(EncodeWorldCode(second) == code, "a code encodes as another");
    return 0;
}
