/*
 * Checks the ground rules of CWorldBoard: which positions are hexes, which belong to the frame
 * round them, and what guarded reads and writes do elsewhere. A hex has x and y of the same
 * parity, so neighbours in a row are two columns apart. Many tests work out the expected answer
 * position by position and compare it with the row bit masks, walks and counts that give the same
 * facts faster. The later tests cover direction arithmetic and the facts about each size type,
 * such as the margins between a hexagon and its sea frame.
 */
#include "board/BoardCell.h"
#include "board/BoardShapes.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "../balance/BalanceBoards.h"

namespace hexwright {
namespace {

using test::SizedBoard;

// The scan goes several rows and columns past the largest board, so a position wrongly accepted
// outside it raises the count. It relies on IsOnBoard alone, which makes it a check on ForEachHex
// as well.
int CountHexes(const CWorldBoard& board) {
    int count = 0;
    for (int y = -3; y < 14; ++y) {
        for (int x = -4; x < 26; ++x)
            count += board.IsOnBoard(x, y) ? 1 : 0;
    }
    return count;
}

TEST(WorldBoardTest, HexCountsMatchTheShapesOfEverySizeType) {
    // -1 is the full grid and 0 to 13 are the other size types.
    for (int type = -1; type <= 13; ++type) {
        const CWorldBoard board = SizedBoard(type);
        EXPECT_EQ(CountHexes(board), HexCountForSize(type)) << "size type " << type;
        int visited = 0;
        board.ForEachHex([&](int, int) { ++visited; });
        EXPECT_EQ(visited, HexCountForSize(type)) << "size type " << type;
    }
}

TEST(WorldBoardTest, HexCountForSizeMapsUnknownTypesToTheFullGrid) {
    EXPECT_EQ(HexCountForSize(3), 53);
    EXPECT_EQ(HexCountForSize(13), 53);
    // 86 is the full grid's count: five even rows of 10 hexes and four odd rows of 9. Its own type
    // -1 gives the same number as the unknown types.
    for (int type : {-1, 14, 255, -7})
        EXPECT_EQ(HexCountForSize(type), 86) << type;
}

TEST(WorldBoardTest, SetSizeTypeRejectsUnknownTypesAndKeepsTheOldSize) {
    CWorldBoard board = SizedBoard(6);
    // A refusal must leave type, width and height as they were, since a mix of old and new values
    // would describe no real shape.
    EXPECT_FALSE(board.SetSizeType(14));
    EXPECT_EQ(board.sizeType, 6);
    EXPECT_EQ(board.width, 9);
    EXPECT_EQ(board.height, 5);
    EXPECT_TRUE(board.SetSizeType(-1));
    EXPECT_EQ(board.width, 19);
    EXPECT_EQ(board.height, 9);
}

TEST(WorldBoardTest, ShapeAndFrameExceptions) {
    const CWorldBoard peninsula = SizedBoard(10);
    EXPECT_TRUE(peninsula.IsOnBoard(15, 3));
    EXPECT_TRUE(peninsula.IsOnBoard(13, 3));
    // (14, 2) and (15, 1) have the parity of a hex, so it is the shape that rules them out here:
    // the point sticks out on row 3.
    EXPECT_FALSE(peninsula.IsOnBoard(14, 2));
    EXPECT_FALSE(peninsula.IsOnBoard(15, 1));

    const CWorldBoard barbarians = SizedBoard(8);
    // (-2, -1) is inside the ring's range but has mixed parity; (-1, -1) beside it has equal
    // parity and belongs to the frame.
    EXPECT_FALSE(barbarians.IsInFrame(-2, -1));
    EXPECT_TRUE(barbarians.IsInFrame(-1, -1));
    EXPECT_FALSE(barbarians.IsInFrame(13, 3));
    EXPECT_TRUE(SizedBoard(9).IsInFrame(13, 3));
    EXPECT_FALSE(SizedBoard(11).IsInFrame(14, 4));
    EXPECT_TRUE(SizedBoard(12).IsInFrame(14, 4));
}

// The frame is every position with the row's parity on rows -1 to height,
// from x = -2 to width + 1, except (13, 3) on size type 8 and (14, 4) on 11.
TEST(WorldBoardTest, FrameRowBitsAreTheRingRoundTheBoard) {
    for (int sizeType = BoardSizeType::FullGrid; sizeType < kSizeTypeCount; ++sizeType) {
        CWorldBoard board;
        board.SetSizeType(sizeType);
        // The rows run two past the frame on both sides, where the mask must be 0. The test on y
        // in the inner loop's condition gives that, as the loop then never starts.
        for (int y = -3; y <= board.height + 2; ++y) {
            uint32_t expected = 0;
            // Bit 0 stands for x = -2, hence the shift by x + 2. On size type 6, 9 wide, row 0 has
            // x = -2, 0, 2 and so on to 10, which sets the even bits 0 to 12.
            for (int x = -2; y >= -1 && y <= board.height && x < board.width + 2; ++x) {
                const bool hole =
                    (sizeType == 8 && x == 13 && y == 3) || (sizeType == 11 && x == 14 && y == 4);
                if (((x ^ y) & 1) == 0 && !hole)
                    expected |= uint32_t{1} << (x + 2);
            }
            EXPECT_EQ(board.FrameRowBits(y), expected) << "size type " << sizeType << ", row " << y;
            int visited = 0;
            // The walk covers the whole frame each time, but only positions on row y are counted.
            // Together with the IsInFrame check this compares the walk with the mask row by row.
            board.ForEachFramePosition([&](int x, int frameY) {
                visited += frameY == y ? 1 : 0;
                EXPECT_TRUE(board.IsInFrame(x, frameY));
            });
            EXPECT_EQ(visited, std::popcount(expected));
        }
    }
}

// Row bits must say exactly what IsOnBoard says, also for a header that no
// size type gives.
TEST(WorldBoardTest, OnBoardRowBitsAreTheHexesOfTheRow) {
    struct Header {
        int sizeType, width, height;
    };
    std::vector<Header> headers;
    for (int sizeType = BoardSizeType::FullGrid; sizeType < kSizeTypeCount; ++sizeType) {
        CWorldBoard board;
        board.SetSizeType(sizeType);
        headers.push_back({sizeType, board.width, board.height});
    }
    // These headers pair a type with sizes it does not have, among them a zero width, negative
    // sizes and a width close to the 32 bits of a mask.
    headers.insert(headers.end(),
                   {{3, 25, 12}, {9, 0, 7}, {12, -4, -1}, {BoardSizeType::FullGrid, 31, 3}});
    for (const Header header : headers) {
        CWorldBoard board;
        // The fields are written directly because SetSizeType would set all three to values that
        // belong together.
        board.sizeType = header.sizeType;
        board.width = header.width;
        board.height = header.height;
        for (int y = -2; y <= kBoardRows; ++y) {
            uint32_t expected = 0;
            // Here bit x stands for column x itself, without the offset of two that the frame
            // masks have. All 32 bits are compared, so a stray bit beyond the width is noticed.
            for (int x = 0; x < 32; ++x) {
                if (board.IsOnBoard(x, y))
                    expected |= uint32_t{1} << x;
            }
            EXPECT_EQ(board.OnBoardRowBits(y), expected)
                << "size type " << header.sizeType << ", " << header.width << " x " << header.height
                << ", row " << y;
        }
    }
}

TEST(WorldBoardTest, ClearedBoardHoldsNothing) {
    const CWorldBoard board = SizedBoard(12);
    board.ForEachHex([&](int x, int y) {
        EXPECT_EQ(board.Terrain(x, y), TerrainKind::Empty);
        EXPECT_EQ(board.Number(x, y), 0);
    });
    // Ports can stand in the ring outside the hexes, so this loop starts at row -1 and x = -2 and
    // lets IsInFrame pick the valid positions.
    for (int y = -1; y <= board.height; ++y) {
        for (int x = -2; x < board.width + 2; ++x) {
            if (board.IsInFrame(x, y)) {
                EXPECT_EQ(board.PortKindAt(x, y), PortKind::NoPort);
            }
        }
    }
}

TEST(WorldBoardTest, GuardedReadsAndWrites) {
    CWorldBoard board = SizedBoard(0);
    EXPECT_FALSE(board.SetTerrain(1, 0, TerrainKind::Forest));  // mixed parity: not a hex
    EXPECT_FALSE(board.SetTerrain(-2, 0, TerrainKind::Forest));
    // The next five calls use a value just past a valid range, or the number 7, which no chip
    // carries. Each must return false, and the comparison with an untouched board shows that none
    // wrote anything.
    EXPECT_FALSE(board.SetTerrain(0, 0, 8));
    EXPECT_FALSE(board.SetNumber(0, 0, 7));
    EXPECT_FALSE(board.SetNumber(0, 0, 13));
    EXPECT_FALSE(board.SetPortKind(0, 0, 6));
    EXPECT_FALSE(board.SetPortDirection(0, 0, 6));
    CWorldBoard cleared = SizedBoard(0);
    EXPECT_EQ(board, cleared);

    // Reads off the board give 0 and do not fail. For terrain that is the same value as Sea, so a
    // caller who must tell the two apart has to ask IsOnBoard first.
    EXPECT_EQ(board.Terrain(-2, 0), 0);
    EXPECT_EQ(board.Number(40, 40), 0);
    EXPECT_EQ(board.PortKindAt(-3, 0), 0);

    // A port at (-2, 0) lives in a cell no hex uses.
    EXPECT_TRUE(board.SetPortKind(-2, 0, PortKind::Wheat));
    EXPECT_TRUE(board.SetPortDirection(-2, 0, HexDirection::East));
    // The port of (-2, 0) is kept one row down and two columns to the right, which turns its
    // negative x into a valid index. Row 1, column 0 has mixed parity, so it is no hex.
    EXPECT_EQ(board.cells[1][0].portKind, PortKind::Wheat);
    board.ForEachHex([&](int x, int y) { EXPECT_EQ(board.cells[y][x], cleared.cells[y][x]); });
}

TEST(WorldBoardTest, NeighbourNumbersCountOffBoardNeighboursAsZero) {
    CWorldBoard board = SizedBoard(0);
    EXPECT_TRUE(board.HasNeighbourNumber(0, 0, 0));
    // (6, 2) is the east neighbour of (4, 2), two columns away. From (2, 2) it is four columns
    // away and must not be found.
    board.SetNumber(6, 2, 5);
    EXPECT_TRUE(board.HasNeighbourNumber(4, 2, 5));
    EXPECT_FALSE(board.HasNeighbourNumber(2, 2, 5));
}

// Generators wrap the writes that only a bug can reject: a debug build stops
// there, and a release build goes on with the write skipped.
TEST(WorldBoardTest, ARejectedWriteThatCannotFailStopsADebugBuild) {
    CWorldBoard board = SizedBoard(0);
    // In a debug build the statement runs in a child process that must die with this message. In a
    // release build it runs here and must simply go on.
    EXPECT_DEBUG_DEATH(ExpectWritten(board.SetTerrain(-2, 0, TerrainKind::Forest)), "cannot fail");
    ExpectWritten(board.SetTerrain(0, 0, TerrainKind::Forest));
    EXPECT_EQ(board.Terrain(0, 0), TerrainKind::Forest);
}

// Direction order starts at north-east and goes clockwise: north-east, east, south-east,
// south-west, west, north-west. The walk must keep this order and leave out neighbours that are
// not on the board.
struct NeighbourCase {
    int sizeType;
    HexPosition hex;
    std::vector<HexPosition> onBoard;  // in direction order
};

// The guarded reads give Sea off the board; the walk must never see it.
TEST(WorldBoardTest, NeighbourWalkSkipsOffBoardNeighbours) {
    const NeighbourCase cases[] = {
        {0, {0, 0}, {{2, 0}, {1, 1}}},
        {0, {4, 2}, {{5, 1}, {6, 2}, {5, 3}, {3, 3}, {2, 2}, {3, 1}}},
        {6, {2, 0}, {{4, 0}, {3, 1}, {1, 1}}},
        {13, {16, 4}, {{14, 4}}},  // the peninsula point
    };
    for (const NeighbourCase& c : cases) {
        const CWorldBoard board = SizedBoard(c.sizeType);
        std::vector<HexPosition> visited;
        EXPECT_FALSE(board.AnyNeighbourOnBoard(c.hex.x, c.hex.y, [&](int nx, int ny) {
            visited.push_back({nx, ny});
            return false;
        }));
        EXPECT_EQ(visited, c.onBoard) << "size " << c.sizeType << " hex " << c.hex.x;
        // The cells are indexed without a guard, which is allowed only because the walk hands over
        // positions on the board.
        const auto isSea = [&](int nx, int ny) {
            return board.cells[ny][nx].terrain == TerrainKind::Sea;
        };
        EXPECT_FALSE(board.AnyNeighbourOnBoard(c.hex.x, c.hex.y, isSea));
    }
    CWorldBoard board = SizedBoard(0);
    board.SetTerrain(1, 1, TerrainKind::Sea);
    // The walk asks about (2, 0) first and then about (1, 1), which is sea, so it returns true
    // after two calls.
    int asked = 0;
    EXPECT_TRUE(board.AnyNeighbourOnBoard(0, 0, [&](int nx, int ny) {
        ++asked;
        return board.cells[ny][nx].terrain == TerrainKind::Sea;
    }));
    EXPECT_EQ(asked, 2);
}

TEST(WorldBoardTest, StepsAndTurnsOfDirections) {
    int x = 4, y = 4;
    // Direction 9 steps like direction 0, north-east. It does not wrap round: 9 % 6 is 3,
    // south-west, which would lead to (3, 5).
    StepInDirection(x, y, 9);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 3);
    for (int d = 0; d < 6; ++d) {
        // A step equals the sum of the steps on either side of it: north-east (1, -1) and
        // south-east (1, 1) add up to east (2, 0). For d = 0 and d = 5 this also needs
        // TurnDirection to wrap at both ends.
        const int before = TurnDirection(d, -1), after = TurnDirection(d, 1);
        EXPECT_EQ(kDirectionDx[d], kDirectionDx[before] + kDirectionDx[after]);
        EXPECT_EQ(kDirectionDy[d], kDirectionDy[before] + kDirectionDy[after]);
    }
}

// A sixth-turn takes each direction's step to the next direction's, and six
// bring any offset back; a turn by no sixths (or fewer) leaves it.
TEST(WorldBoardTest, OffsetsTurnBySixths) {
    for (int d = 0; d < 6; ++d) {
        const HexPosition step{kDirectionDx[d], kDirectionDy[d]};
        const int next = TurnDirection(d, 1);
        EXPECT_EQ(TurnOffset(step, 1), (HexPosition{kDirectionDx[next], kDirectionDy[next]})) << d;
    }
    for (const HexPosition offset : {HexPosition{3, -1}, HexPosition{-4, 2}, HexPosition{0, 0}}) {
        EXPECT_EQ(TurnOffset(offset, 6), offset);
        EXPECT_EQ(TurnOffset(offset, 0), offset);
        EXPECT_EQ(TurnOffset(offset, -2), offset);
        // Turns add up: two sixths take (3, -1) to (0, 2), and four more bring it back.
        EXPECT_EQ(TurnOffset(TurnOffset(offset, 2), 4), offset);
    }
}

// The row masks of a set of hexes, moved by direction, name exactly the hexes
// whose neighbour in that direction is in the set, as the board's own
// neighbour walk finds them, on every shape.
TEST(WorldBoardTest, NeighbourRowMasksAgreeWithTheNeighbourWalk) {
    for (int type = -1; type < kSizeTypeCount; ++type) {
        CWorldBoard board = SizedBoard(type);
        board.ForEachHex([&](int x, int y) {
            // A fixed formula scatters the forests unevenly, so a mask moved the wrong way is
            // unlikely to match. Row 0 of the full grid gets them at x = 0, 8 and 10.
            if ((x * 7 + y * 3) % 5 < 2)
                board.SetTerrain(x, y, TerrainKind::Forest);
        });
        const auto isForest = [](int terrain) { return terrain == TerrainKind::Forest; };
        for (int y = 0; y < board.height; ++y) {
            for (int d = 0; d < 6; ++d) {
                const int ny = y + kDirectionDy[d];
                // For the top row, ny can be -1. That row is replaced by an empty mask and never
                // passed to TerrainRowBits.
                const uint32_t forests = ny < 0 ? 0 : board.TerrainRowBits(ny, isForest);
                uint32_t expected = 0;
                board.ForEachHex([&](int x, int hy) {
                    const HexPosition next = Neighbour({x, hy}, d);
                    if (hy == y && board.IsOnBoard(next.x, next.y) &&
                        isForest(board.cells[next.y][next.x].terrain))
                        expected |= uint32_t{1} << x;
                });
                // The moved mask may name positions that are no hex, so it is cut down to the
                // hexes of the row. On size type 6, a forest at (2, 0) is the east neighbour of
                // (0, 0), which is off the shape.
                EXPECT_EQ(PositionsWithNeighbourIn(forests, d) & board.OnBoardRowBits(y), expected)
                    << "size type " << type << ", row " << y << ", direction " << d;
            }
        }
    }
}

TEST(SizeFactsTest, HexagonsAndTheirNineRowFramesByType) {
    // The range takes in -2, -1 and kSizeTypeCount. For these all three questions must be answered
    // with no, even for -1, the full grid.
    for (int type = -2; type <= kSizeTypeCount; ++type) {
        const bool offered = type >= 0 && type < kSizeTypeCount;
        EXPECT_EQ(IsHexagonSize(type), offered && type >= 6) << type;
        EXPECT_EQ(HasNineRowFrame(type), type == 7 || (offered && type >= 11)) << type;
        EXPECT_EQ(IsRectangleSize(type), offered && type <= 5) << type;
    }
}

// A hexagon is drawn on the canvas of its frame, which must hold the board.
TEST(SizeFactsTest, EveryHexagonFitsInsideItsSeaFrame) {
    for (int type = BoardSizeType::FullGrid; type < kSizeTypeCount; ++type) {
        const FrameMargin margin = SeaFrameMargin(type);
        const CWorldBoard board = SizedBoard(type);
        EXPECT_GE(std::min({margin.left, margin.top, margin.right, margin.bottom}), 0) << type;
        if (!IsHexagonSize(type)) {
            // No margin is negative, as checked above, so a sum of 0 means that all four are 0.
            EXPECT_EQ(margin.left + margin.top + margin.right + margin.bottom, 0) << type;
            continue;
        }
        const bool nineRows = HasNineRowFrame(type);
        // Size type 6 is 9 x 5 and has no nine-row frame, so its side margins add up to 7 and its
        // top and bottom margins to 2.
        EXPECT_EQ(margin.left + board.width + margin.right, nineRows ? 17 : 16) << type;
        EXPECT_EQ(margin.top + board.height + margin.bottom, nineRows ? 9 : 7) << type;
    }
}

}  // namespace
}  // namespace hexwright
