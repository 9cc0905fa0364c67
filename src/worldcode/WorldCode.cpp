/*
 * Packs a board into bytes and spells them as letters, and does the reverse. The bytes are the
 * size type, one per hex in ForEachHex order, a port count, then a position and a piece byte per
 * port. No coordinates are stored for hexes, so a reader must set the size type first and walk
 * them in the writer's order. Encoding fills an array that AppendBytesAsText turns into letters;
 * decoding rebuilds the bytes with TextToBytes, and DecodeBytes takes them through a CByteReader
 * whose position also tells how many letters were used.
 */
#include "worldcode/WorldCode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace hexwright {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Inclusive: a size type of 13 is kept, while 14 becomes the fallback and counts as one mapped
// value.
constexpr int kLargestKnownSizeType = 13;
constexpr int kFallbackSizeType = 5;

// The inverse of kAlphabet, by ranges instead of a search: a change to the order of one must be
// made in both. -1 marks a character to skip.
int AlphabetValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Six bits a letter, lowest bits first: three bytes make four letters.
void AppendBytesAsText(std::span<const uint8_t> bytes, std::string& text) {
    const size_t start = text.size();
    // Rounded up to whole letters after the text already there: 4 bytes are 32 bits, and (32 + 5)
    // / 6 makes 6 letters.
    text.resize(start + (bytes.size() * 8 + 5) / 6);
    char* out = text.data() + start;
    size_t next = 0;
    for (; next + 3 <= bytes.size(); next += 3) {
        // The bytes 1, 2, 3 make 0x030201, whose six-bit pieces from the low end are 1, 8, 48 and
        // 0: "BIwA".
        const uint32_t group = uint32_t{bytes[next]} | uint32_t{bytes[next + 1]} << 8 |
                               uint32_t{bytes[next + 2]} << 16;
        for (int letter = 0; letter < 4; ++letter)
            *out++ = kAlphabet[(group >> (6 * letter)) & 0x3F];
    }
    uint32_t rest = 0;
    for (size_t i = next; i < bytes.size(); ++i)
        rest |= uint32_t{bytes[i]} << (8 * (i - next));
    // Runs to the size set above, not until rest is zero, so zero bits get their letters too. A
    // last byte of 0xFF gives 63 and 3, "/D"; with no bytes left over, out is already at the end.
    for (char* end = text.data() + text.size(); out != end; rest >>= 6)
        *out++ = kAlphabet[rest & 0x3F];
}

struct CodeBytes {
    std::vector<uint8_t> bytes;
    int letters = 0;  // alphabet characters read
    int skipped = 0;  // other characters
};

CodeBytes TextToBytes(std::string_view text) {
    CodeBytes code;
    std::vector<uint8_t>& bytes = code.bytes;
    bytes.reserve(text.size() * 6 / 8 + 1);
    uint32_t accumulator = 0;
    int bits = 0;
    for (char c : text) {
        const int value = AlphabetValue(c);
        if (value < 0) {
            ++code.skipped;
            continue;
        }
        ++code.letters;
        accumulator |= static_cast<uint32_t>(value) << bits;
        bits += 6;
        // At most 6 bits wait here between letters, so a letter brings them to 12 at most and
        // completes no more than one byte.
        while (bits >= 8) {
            bytes.push_back(static_cast<uint8_t>(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    // Bits short of a byte still make one, its high bits zero. The two letters of a single byte
    // hold 12 bits and so yield an extra byte; DecodeBytes stops by the port count, not at the end
    // of the bytes.
    if (bits > 0)
        bytes.push_back(static_cast<uint8_t>(accumulator & 0xFF));
    return code;
}

// Take does not check for the end, so ask AtEnd before each call. The bytes are held by reference
// and must outlive the reader.
class CByteReader {
public:
    explicit CByteReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool AtEnd() const { return next_ >= bytes_.size(); }
    int Take() { return bytes_[next_++]; }
    size_t Taken() const { return next_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t next_ = 0;
};

void DecodeBytes(CByteReader& reader, CWorldBoard& board, WorldCodeDecodeReport& report) {
    if (reader.AtEnd()) {
        report.endedEarly = true;
        return;
    }
    int sizeType = reader.Take();
    if (sizeType > kLargestKnownSizeType) {
        sizeType = kFallbackSizeType;
        ++report.mappedValues;
    }
    board.SetSizeType(sizeType);

    bool complete = true;
    // The walk cannot be stopped from inside the callback, so once the bytes run out the flag
    // turns the remaining calls into no-ops.
    board.ForEachHex([&](int x, int y) {
        if (!complete)
            return;
        if (reader.AtEnd()) {
            complete = false;
            return;
        }
        const int byte = reader.Take();
        // The low half holds the terrain plus one, the high half the chip: 0x95 is terrain 4 with
        // a 9. Each half is checked alone, so a bad terrain does not cost the hex its chip.
        const int terrainNibble = byte & 0xF;
        const int numberNibble = byte >> 4;
        const bool knownTerrain = terrainNibble <= 8;
        const bool knownChip = IsValidChip(numberNibble);
        report.mappedValues += (knownTerrain ? 0 : 1) + (knownChip ? 0 : 1);
        board.SetTerrain(x, y, knownTerrain ? terrainNibble - 1 : TerrainKind::Empty);
        board.SetNumber(x, y, knownChip ? numberNibble : 0);
    });
    if (!complete || reader.AtEnd()) {
        report.endedEarly = true;
        return;
    }

    const int portCount = reader.Take();
    for (int i = 0; i < portCount; ++i) {
        if (reader.AtEnd()) {
            report.endedEarly = true;
            return;
        }
        const int position = reader.Take();
        // Halving x when writing loses its parity, which the row gives back. Position 0x22 is row
        // 2 - 1 = 1 and x = 1 + 4 - 2 = 3.
        const int y = (position >> 4) - 1;
        const int x = (y & 1) + 2 * (position & 0xF) - 2;
        if (reader.AtEnd()) {
            report.endedEarly = true;
            return;
        }
        const int piece = reader.Take();
        const int kind = piece & 0xF;
        const int direction = piece >> 4;
        // Tested only after both bytes are taken, so that dropping this port leaves the reader at
        // the start of the next one.
        if (!board.IsInFrame(x, y)) {
            ++report.mappedValues;
            continue;
        }
        report.mappedValues += (kind <= PortKind::Wheat ? 0 : 1) + (direction <= 5 ? 0 : 1);
        board.SetPortKind(x, y, kind <= PortKind::Wheat ? kind : PortKind::Generic);
        board.SetPortDirection(x, y, direction <= 5 ? direction : 0);
    }
}

}  // namespace

std::string EncodeWorldCode(const CWorldBoard& board) {
    std::string text;
    AppendWorldCode(board, text);
    return text;
}

void AppendWorldCode(const CWorldBoard& board, std::string& text) {
    // The size type, a byte per hex, the port count and two bytes per frame
    // position at most.
    std::array<uint8_t, 2 + kBoardRows * kBoardColumns * 2> bytes;
    size_t size = 0;
    bytes[size++] = static_cast<uint8_t>(board.sizeType & 0xFF);
    board.ForEachHex([&](int x, int y) {
        const BoardCell& cell = board.cells[y][x];
        bytes[size++] = static_cast<uint8_t>((cell.number * 16 + cell.terrain + 1) & 0xFF);
    });
    // The count comes before the ports but is known only after the walk, so its place is kept and
    // filled in later.
    const size_t countIndex = size++;
    int ports = 0;
    // Every position writes its two bytes, and only a port keeps them: which
    // positions hold ports is as random as the world, so a branch on it
    // would be mispredicted at nearly every port.
    board.ForEachFramePosition([&](int x, int y) {
        const BoardCell& cell = board.cells[y + 1][x + 2];
        const int port = cell.portKind != PortKind::NoPort ? 1 : 0;
        bytes[size] = static_cast<uint8_t>(((y + 1) << 4) | ((x + 2) / 2));
        bytes[size + 1] =
            static_cast<uint8_t>(((cell.portDirection & 0xF) << 4) | (cell.portKind & 0xF));
        size += 2 * port;
        ports += port;
    });
    bytes[countIndex] = static_cast<uint8_t>(ports & 0xFF);
    AppendBytesAsText(std::span(bytes.data(), size), text);
}

WorldCodeDecodeReport DecodeWorldCode(std::string_view text, CWorldBoard& board) {
    const CodeBytes code = TextToBytes(text);
    WorldCodeDecodeReport report;
    board.Clear();
    CByteReader reader(code.bytes);
    DecodeBytes(reader, board, report);
    // The letters that carry the bytes read; any after them were not needed.
    const int lettersRead = static_cast<int>((reader.Taken() * 8 + 5) / 6);
    report.skippedCharacters = code.skipped;
    // A cut text can make the difference negative: one letter still yields one byte, which counts
    // as two letters, and 1 - 2 is raised to 0.
    report.unusedLetters = std::max(0, code.letters - lettersRead);
    return report;
}

}  // namespace hexwright
