#pragma once

#include <cstdint>

#include "board/HexGrid.h"

// Board shapes: the size types, which positions of the grid each one holds,
// and the row masks those shapes are read as.

namespace hexwright {

// Size types 0..13 are the offered board sizes; -1 is the full 19 x 9 grid.
namespace BoardSizeType {
enum : int32_t {
    FullGrid = -1,
};
}  // namespace BoardSizeType

constexpr int kBoardRows = 11;
constexpr int kBoardColumns = 23;
constexpr int kMaxBoardWidth = 19;
constexpr int kMaxBoardHeight = 9;
constexpr int kSizeTypeCount = 14;

// Whether a size type is an offered size or the full grid.
bool IsKnownSizeType(int sizeType);
// A board's extent in grid steps: columns of half hexes, rows.
struct BoardExtent {
    int width;
    int height;
};
// The extent of a size type; unknown types get the full grid's.
BoardExtent SizeTypeExtent(int sizeType);
// The hexes on a board of a size type; unknown types count the full grid.
int HexCountForSize(int sizeType);

// Size types 6 to 13 are hexagons; the others are rectangles or the full grid.
// A hexagon's rows are the row spans below; its sea frame is drawn from the
// hexagon frame pieces, which only the Keeps sets hold.
inline constexpr bool IsHexagonSize(int sizeType) {
    return sizeType >= 6 && sizeType <= 13;
}
// Size types 0 to 5 are rectangles, framed by the standard sea frame widened
// with strips.
inline constexpr bool IsRectangleSize(int sizeType) {
    return sizeType >= 0 && sizeType <= 5;
}
// Whether a hexagon with its sea frame spans nine rows (7 and 11 to 13): it
// takes the large frame of the 5-6 player Keeps box, and the island work board
// must be the full grid, since no smaller size type holds it.
bool HasNineRowFrame(int sizeType);
// The size type of the island work board for a world of this size type.
int IslandWorkSizeType(int sizeType);

// How far the sea frame picture reaches beyond the board on each side, in
// grid steps: half-hex columns across, rows down.
struct FrameMargin {
    int left;
    int top;
    int right;
    int bottom;
};
FrameMargin SeaFrameMargin(int sizeType);

namespace detail {

struct RowSpan {
    int first;
    int last;
};

// Each hexagon row is one unbroken run of hexes from first to last x.
inline constexpr RowSpan kHexagonRows[8][kMaxBoardHeight] = {
    /* 6 */ {{2, 6}, {1, 7}, {0, 8}, {1, 7}, {2, 6}},
    /* 7 */ {{4, 8}, {3, 9}, {2, 10}, {1, 11}, {2, 10}, {3, 9}, {4, 8}},
    /* 8 */ {{4, 10}, {3, 11}, {2, 12}, {1, 11}, {2, 12}, {3, 11}, {4, 10}},
    /* 9 */ {{4, 10}, {3, 11}, {2, 12}, {1, 13}, {2, 12}, {3, 11}, {4, 10}},
    /* 10 */ {{4, 10}, {3, 11}, {2, 12}, {1, 15}, {2, 12}, {3, 11}, {4, 10}},
    /* 11 */
    {{4, 10}, {3, 11}, {2, 12}, {1, 13}, {0, 12}, {1, 13}, {2, 12}, {3, 11}, {4, 10}},
    /* 12 */
    {{4, 10}, {3, 11}, {2, 12}, {1, 13}, {0, 14}, {1, 13}, {2, 12}, {3, 11}, {4, 10}},
    /* 13 */
    {{4, 10}, {3, 11}, {2, 12}, {1, 13}, {0, 16}, {1, 13}, {2, 12}, {3, 11}, {4, 10}},
};

// The frame position a size type's sea frame covers with a sea piece of its
// own, so no port may stand there; {-99, -99} where there is none.
inline constexpr HexPosition kFrameHoles[kSizeTypeCount] = {
    {-99, -99}, {-99, -99}, {-99, -99}, {-99, -99}, {-99, -99}, {-99, -99}, {-99, -99},
    {-99, -99}, {13, 3},    {-99, -99}, {-99, -99}, {14, 4},    {-99, -99}, {-99, -99},
};

// Bits first to last, both from 0 to 31; none when first > last.
inline constexpr uint32_t BitRange(int first, int last) {
    if (first > last)
        return 0;
    const uint32_t upTo = last >= 31 ? ~uint32_t{0} : (uint32_t{1} << (last + 1)) - 1;
    return upTo & ~((uint32_t{1} << first) - 1);
}

// Positions x from 0 to end - 1 with the parity of row y.
inline constexpr uint32_t RowParityBits(int y, int end) {
    if (end <= 0)
        return 0;
    return BitRange(0, end - 1) & ((y & 1) != 0 ? 0xAAAAAAAAu : 0x55555555u);
}

}  // namespace detail

}  // namespace hexwright
