/*
 * Checks the text form of a board in both directions, and what the decoder does with damaged
 * input. A code is a byte stream written six bits to a letter: the size type, one byte for each
 * hex in board order, a port count, then two bytes for each port. Known codes fix the format,
 * while CodeFromBytes builds streams from raw bytes for cases with odd values. The later tests
 * check that the decode report counts what was skipped, unused or mapped without affecting the
 * board.
 */
#include "worldcode/WorldCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../balance/BalanceBoards.h"
#include "BuildProbes.h"

namespace hexwright {
namespace {

// Packs bytes low bits first, apart from EncodeWorldCode, so that tests can write values of their
// choice. The bytes 6, 1, 1 become the letters 6, 4, 16, 0, which is "GEQA".
std::string CodeFromBytes(const std::vector<uint8_t>& bytes) {
    const std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string code;
    unsigned accumulator = 0;
    int bits = 0;
    for (uint8_t byte : bytes) {
        accumulator |= static_cast<unsigned>(byte) << bits;
        // Fewer than 6 bits are left over from the byte before, so at most 13 are held here and
        // one or two letters come out.
        for (bits += 8; bits >= 6; bits -= 6, accumulator >>= 6) {
            code.push_back(alphabet[accumulator & 0x3F]);
        }
    }
    // The last letter is filled up with zero bits, which the decoder may see as the start of
    // another byte.
    if (bits > 0)
        code.push_back(alphabet[accumulator & 0x3F]);
    return code;
}

CWorldBoard AllSeaHexagon() {
    return test::SeaBoardWith({});
}

TEST(WorldCodeTest, EncodesTheKnownExamples) {
    CWorldBoard board = AllSeaHexagon();
    EXPECT_EQ(EncodeWorldCode(board), "GEQABEQABEQABEQABEQABEQABEAA");

    // The centre hex changes from 0x01 to 0x84, with the chip 8 in the high nibble and the terrain
    // in the low one. The port adds a count of 1, the position 0x20 and the piece 0x10, whose high
    // nibble is the direction and low nibble the kind.
    board.SetTerrain(4, 2, TerrainKind::Forest);
    board.SetNumber(4, 2, 8);
    board.SetPortKind(-1, 1, PortKind::Generic);
    board.SetPortDirection(-1, 1, HexDirection::East);
    EXPECT_EQ(EncodeWorldCode(board), "GEQABEQABEQABQYABEQABEQABEQAgAB");
}

TEST(WorldCodeTest, DecodesTheKnownExamplesBack) {
    CWorldBoard decoded;
    DecodeWorldCode("GEQABEQABEQABQYABEQABEQABEQAgAB", decoded);
    CWorldBoard expected = AllSeaHexagon();
    expected.SetTerrain(4, 2, TerrainKind::Forest);
    expected.SetNumber(4, 2, 8);
    expected.SetPortKind(-1, 1, PortKind::Generic);
    expected.SetPortDirection(-1, 1, HexDirection::East);
    EXPECT_EQ(decoded, expected);
}

TEST(WorldCodeTest, ShortCodeLeavesTheRestCleared) {
    CWorldBoard board;
    // Three letters give 18 bits: the size 6, one sea hex, and two spare zero bits that must not
    // fill a second hex.
    DecodeWorldCode("GEA", board);
    EXPECT_EQ(board.sizeType, 6);
    EXPECT_EQ(board.Terrain(2, 0), TerrainKind::Sea);
    EXPECT_EQ(board.Terrain(4, 0), TerrainKind::Empty);
    int filled = 0;
    board.ForEachHex(
        [&](int x, int y) { filled += board.Terrain(x, y) != TerrainKind::Empty ? 1 : 0; });
    EXPECT_EQ(filled, 1);
}

TEST(WorldCodeTest, IgnoresCharactersOutsideTheAlphabet) {
    CWorldBoard plain, spaced;
    DecodeWorldCode("GEQABEQABEQABQYABEQABEQABEQAgAB", plain);
    DecodeWorldCode("  GEQAB EQ\nABEQ=ABQYAB\r\nEQABEQ ABEQA*gAB\t", spaced);
    EXPECT_EQ(plain, spaced);
}

TEST(WorldCodeTest, EmptyOrInvalidTextClearsButKeepsTheSize) {
    for (const char* text : {"", "   ", "!!**==\n"}) {
        // Starts from a filled board, so that the test shows the old hexes being cleared while the
        // size type survives.
        CWorldBoard board = AllSeaHexagon();
        DecodeWorldCode(text, board);
        EXPECT_EQ(board.sizeType, 6) << text;
        CWorldBoard cleared = AllSeaHexagon();
        cleared.Clear();
        EXPECT_EQ(board, cleared) << text;
    }
}

TEST(WorldCodeTest, OutOfRangeValuesAreMapped) {
    for (uint8_t sizeByte : {14, 255}) {
        // Hex bytes: low nibble 0 with high nibble 7; low nibble 15 with high
        // nibble 13; a desert (low 8) with a 3.
        CWorldBoard board;
        DecodeWorldCode(CodeFromBytes({sizeByte, 0x70, 0xDF, 0x38}), board);
        // An unknown size becomes type 5, whose first row starts at x = 0, whereas the hexagon's
        // starts at x = 2. The three hex bytes therefore land on x = 0, 2 and 4.
        EXPECT_EQ(board.sizeType, 5);
        EXPECT_EQ(board.Terrain(0, 0), TerrainKind::Empty);
        EXPECT_EQ(board.Number(0, 0), 0);
        EXPECT_EQ(board.Terrain(2, 0), TerrainKind::Empty);
        EXPECT_EQ(board.Number(2, 0), 0);
        EXPECT_EQ(board.Terrain(4, 0), TerrainKind::Desert);
        EXPECT_EQ(board.Number(4, 0), 3);
    }
}

TEST(WorldCodeTest, PortEntriesMapOddPiecesAndSkipPositionsOutsideTheFrame) {
    // Size type 6 needs exactly 19 hex bytes before the port count; one more or less would shift
    // the port list.
    std::vector<uint8_t> bytes = {6};
    bytes.insert(bytes.end(), 19, 0x02);  // nineteen pastures
    // Three ports: kind 9 facing 7 at (-1, 1); the frame exception-free
    // position (15, 14) far outside; a Wheat port facing West at (10, 2).
    bytes.insert(bytes.end(), {3, 0x20, 0x79, 0xF9, 0x45, 0x36, 0x45});
    CWorldBoard board;
    DecodeWorldCode(CodeFromBytes(bytes), board);
    // An unknown kind falls back to Generic and an unknown direction to NorthEast, so the port
    // itself is kept.
    EXPECT_EQ(board.PortKindAt(-1, 1), PortKind::Generic);
    EXPECT_EQ(board.PortDirectionAt(-1, 1), HexDirection::NorthEast);
    // The entry off the frame still uses up both its bytes, otherwise this third port would be
    // read from the wrong place.
    EXPECT_EQ(board.PortKindAt(10, 2), PortKind::Wheat);
    EXPECT_EQ(board.PortDirectionAt(10, 2), HexDirection::West);
}

TEST(WorldCodeTest, TruncatedPortListStopsCleanly) {
    // 24 bytes make 32 characters with no partial group, so no padding byte
    // appears: five ports promised, one whole entry and a lone position byte.
    std::vector<uint8_t> bytes = {6};
    bytes.insert(bytes.end(), 19, 0x01);
    bytes.insert(bytes.end(), {5, 0x20, 0x10, 0x22});
    CWorldBoard board;
    DecodeWorldCode(CodeFromBytes(bytes), board);
    EXPECT_EQ(board.PortKindAt(-1, 1), PortKind::Generic);
    EXPECT_EQ(board.PortDirectionAt(-1, 1), HexDirection::East);
    // The lone byte 0x22 stands for (3, 1): the high nibble is the row plus one, and each step of
    // the low nibble moves x by 2 from -1. Without a piece byte no port may be placed there.
    EXPECT_EQ(board.PortKindAt(3, 1), PortKind::NoPort);
    EXPECT_EQ(board.Terrain(6, 4), TerrainKind::Sea);
}

TEST(WorldCodeTest, PortsOutsideTheFrameAndOddPiecesAreTolerated) {
    CWorldBoard board = test::FilledBoard(8, TerrainKind::Pasture);
    board.SetPortKind(-2, 0, PortKind::Sheep);
    board.SetPortDirection(-2, 0, HexDirection::East);
    std::string code = EncodeWorldCode(board);
    CWorldBoard decoded;
    DecodeWorldCode(code, decoded);
    // The port at (-2, 0) must survive the round trip, and the second encoding must match the
    // first letter for letter.
    EXPECT_EQ(decoded, board);
    EXPECT_EQ(EncodeWorldCode(decoded), code);
}

struct DecodeReportCase {
    const char* what;
    std::string text;
    // Characters outside the alphabet; they alone do not make a decode incomplete.
    int skippedCharacters;
    // Alphabet letters left over after the last promised port.
    int unusedLetters;
    // True when the letters run out before the hexes and the promised ports are all read.
    bool endedEarly;
    // Counts single values, not bytes: 0xDF adds two, one for its terrain and one for its chip.
    int mappedValues;
};

TEST(WorldCodeTest, ReportsWhatTheDecodeLetGoOf) {
    const std::string whole = "GEQABEQABEQABQYABEQABEQABEQAgAB";
    std::vector<uint8_t> badPorts = {6};
    badPorts.insert(badPorts.end(), 19, 0x02);
    badPorts.insert(badPorts.end(), {3, 0x20, 0x79, 0xF9, 0x45, 0x36, 0x45});
    // In "hello world" the space is skipped, and the ten letters give a size of 161 and two
    // unknown terrains, hence 3 mapped values. The odd ports also give 3: a kind, a direction and
    // a position off the frame.
    const DecodeReportCase cases[] = {
        {"a code the program wrote", whole, 0, 0, false, 0},
        {"an empty hexagon's code", "GEQABEQABEQABEQABEQABEQABEAA", 0, 0, false, 0},
        {"spaces and stray marks", "  GEQAB EQ\nABEQ=ABQYAB\r\nEQ", 7, 0, true, 0},
        {"letters after the last port", whole + "AAAA", 0, 4, false, 0},
        {"nothing at all", "", 0, 0, true, 0},
        {"plain words", "hello world", 1, 0, true, 3},
        {"the size type only", "GA", 0, 0, true, 0},
        {"a port list cut short", CodeFromBytes({6, 0x01}), 0, 0, true, 0},
        {"unknown size, terrain and chip", CodeFromBytes({14, 0x70, 0xDF, 0x38}), 0, 0, true, 4},
        {"odd port pieces and a port off the frame", CodeFromBytes(badPorts), 0, 0, false, 3},
    };
    for (const DecodeReportCase& c : cases) {
        CWorldBoard board;
        const WorldCodeDecodeReport report = DecodeWorldCode(c.text, board);
        EXPECT_EQ(report.skippedCharacters, c.skippedCharacters) << c.what;
        EXPECT_EQ(report.unusedLetters, c.unusedLetters) << c.what;
        EXPECT_EQ(report.endedEarly, c.endedEarly) << c.what;
        EXPECT_EQ(report.mappedValues, c.mappedValues) << c.what;
        // Skipped characters take nothing from the world.
        EXPECT_EQ(report.IsComplete(), c.unusedLetters == 0 && !c.endedEarly && c.mappedValues == 0)
            << c.what;
    }
}

TEST(WorldCodeTest, TheReportLeavesTheDecodedBoardAsItWas) {
    // Decoding with stray characters and extra letters gives the same board
    // as the clean code: the report only tells.
    CWorldBoard clean, noisy;
    DecodeWorldCode("GEQABEQABEQABQYABEQABEQABEQAgAB", clean);
    // The four extra letters come after the single promised port, so they must not be read as
    // further ports.
    DecodeWorldCode(" GEQABEQABEQAB*QYABEQABEQABEQAgAB AAAA", noisy);
    EXPECT_EQ(clean, noisy);
}

}  // namespace
}  // namespace hexwright
