
/*
 * Checks how the sea frame around a board is pieced together from the frame sheets, and which sea
 * tiles fill the gap between frame and board. Boards without land are drawn over a marker colour,
 * and SheetPixelAt tells which source pixel each examined canvas pixel came from. Rectangle boards
 * are described by tables of pieces from left to right, hexagon boards by the corners of their
 * pieces. The filling is tested by searching the whole canvas for tile origins, so surplus tiles
 * are noticed as well as absent ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"
#include "render/SceneQt.h"

namespace hexwright {
namespace {

using test::SizedBoard;
using testing::DrawOnMarker;
using testing::FrameExtensions;
using testing::LargeFrame;
using testing::SheetPixel;
using testing::SheetPixelAt;
using testing::Tiles;

// Names one piece by the canvas column where it starts and the sheet pixel expected there.
struct Piece {
    int canvasX;
    SheetPixel topLeft;  // the piece's source at canvas row 0
};

// Pieces run from left to right, each starting where the one before it ends.
struct RectangleCase {
    int sizeType;
    int canvasWidth;
    std::vector<Piece> pieces;
};

// The frame picture is 461 pixels wide and is cut at column 230, which leaves 230 pixels for the
// left part and 231 for the right. In the strip sheet the one-hex strip takes columns 0 to 73 and
// the two-hex strip starts at 74.
constexpr SheetPixel kLeftPart{testing::Frame, 0, 0};
constexpr SheetPixel kRightPart{testing::Frame, 230, 0};
constexpr SheetPixel kTwoHexStrip{testing::FrameStrips, 74, 0};
constexpr SheetPixel kOneHexStrip{testing::FrameStrips, 0, 0};

// A further hex adds 74 pixels of width. Size type 3 has three more than size type 0: 230 + 148 +
// 74 + 231 = 683, with the two-hex strip placed before the one-hex strip.
TEST(SeaFrameTest, RectangleFramesGrowWithStripsToTheCanvasWidth) {
    const RectangleCase cases[] = {
        {0, 461, {{0, kLeftPart}, {230, kRightPart}}},
        {1, 535, {{0, kLeftPart}, {230, kOneHexStrip}, {304, kRightPart}}},
        {2, 609, {{0, kLeftPart}, {230, kTwoHexStrip}, {378, kRightPart}}},
        {3, 683, {{0, kLeftPart}, {230, kTwoHexStrip}, {378, kOneHexStrip}, {452, kRightPart}}},
        {4, 757, {{0, kLeftPart}, {230, kTwoHexStrip}, {378, kTwoHexStrip}, {526, kRightPart}}},
        {5,
         831,
         {{0, kLeftPart},
          {230, kTwoHexStrip},
          {378, kTwoHexStrip},
          {526, kOneHexStrip},
          {600, kRightPart}}},
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size type " << c.sizeType);
        const QImage canvas = DrawOnMarker(SizedBoard(c.sizeType));
        // Fatal, because the pixel positions below are meaningless on a canvas of another width.
        ASSERT_EQ(canvas.width(), c.canvasWidth);
        for (const Piece& piece : c.pieces) {
            EXPECT_EQ(SheetPixelAt(canvas, {piece.canvasX, 0}), piece.topLeft)
                << "at " << piece.canvasX;
            // Bottom strips come from the lower half of the strip sheet.
            const SheetPixel bottom = SheetPixelAt(canvas, {piece.canvasX, 489});
            EXPECT_EQ(bottom.sheet, piece.topLeft.sheet);
            // The bottom edge starts at canvas row 489 and is 64 rows high, ending at row 552.
            // Frame parts keep their row, whereas strips continue from row 64 of their sheet.
            EXPECT_EQ(bottom.y, piece.topLeft.sheet == testing::Frame ? 489 : 64);
        }
        // The frame's right part ends exactly at the canvas's right edge.
        EXPECT_EQ(SheetPixelAt(canvas, {c.canvasWidth - 1, 0}),
                  (SheetPixel{testing::Frame, 460, 0}));
        EXPECT_EQ(SheetPixelAt(canvas, {c.canvasWidth - 1, 552}),
                  (SheetPixel{testing::Frame, 460, 552}));
    }
}

// Looks at one corner of the large frame and at the extensions, points which the sea filling of
// this size type leaves uncovered.
TEST(SeaFrameTest, SizeType7UsesTheStretchedFrame) {
    const QImage canvas = DrawOnMarker(SizedBoard(7));
    EXPECT_EQ(SheetPixelAt(canvas, {37, 15}), (SheetPixel{LargeFrame, 0, 0}));
    EXPECT_EQ(SheetPixelAt(canvas, {0, 277}), (SheetPixel{FrameExtensions, 0, 0}));
    EXPECT_EQ(SheetPixelAt(canvas, {563, 95}), (SheetPixel{FrameExtensions, 84, 0}));
    EXPECT_EQ(SheetPixelAt(canvas, {562 + 119, 427 + 159}),
              (SheetPixel{FrameExtensions, 323, 159}));
}

// The first and last pixels of the 682 x 524 picture have the same offset of (37, 15), so it is
// copied in one piece without stretching.
TEST(SeaFrameTest, SevenRowHexagonsUseTheWholeLargeFrame) {
    for (int sizeType : {6, 8, 9, 10}) {
        const QImage canvas = DrawOnMarker(SizedBoard(sizeType));
        EXPECT_EQ(SheetPixelAt(canvas, {37, 15}), (SheetPixel{LargeFrame, 0, 0})) << sizeType;
        EXPECT_EQ(SheetPixelAt(canvas, {37 + 681, 15 + 523}), (SheetPixel{LargeFrame, 681, 523}))
            << sizeType;
    }
}

TEST(SeaFrameTest, NineRowHexagonsStretchTheLargeFrameWithExtensions) {
    // Size type 7 has the same frame, partly covered by its sea filling.
    for (int sizeType : {11, 12, 13}) {
        SCOPED_TRACE(::testing::Message() << "size type " << sizeType);
        const QImage canvas = DrawOnMarker(SizedBoard(sizeType));
        EXPECT_EQ(SheetPixelAt(canvas, {37, 15}), (SheetPixel{LargeFrame, 0, 0}));
        // The top left piece has a vertical offset of 15, this lower one 405 + 261 - 523 = 143.
        // The difference of 128 is two hex rows of 64, the height that nine rows need beyond
        // seven.
        EXPECT_EQ(SheetPixelAt(canvas, {37 + 525, 405 + 261}), (SheetPixel{LargeFrame, 525, 523}));
        // The right-hand piece is moved by (74, 79), which is 37 to the right and 64 down from the
        // offset of the top left piece. Its other corner, in the next check, has the same offset.
        EXPECT_EQ(SheetPixelAt(canvas, {599, 255}), (SheetPixel{LargeFrame, 525, 176}));
        EXPECT_EQ(SheetPixelAt(canvas, {599 + 156, 255 + 171}), (SheetPixel{LargeFrame, 681, 347}));
        EXPECT_EQ(SheetPixelAt(canvas, {0, 277}), (SheetPixel{FrameExtensions, 0, 0}));
        EXPECT_EQ(SheetPixelAt(canvas, {82, 277 + 128}), (SheetPixel{FrameExtensions, 82, 128}));
        EXPECT_EQ(SheetPixelAt(canvas, {563, 95}), (SheetPixel{FrameExtensions, 84, 0}));
        EXPECT_EQ(SheetPixelAt(canvas, {562, 427}), (SheetPixel{FrameExtensions, 204, 0}));
        EXPECT_EQ(SheetPixelAt(canvas, {562 + 119, 427 + 159}),
                  (SheetPixel{FrameExtensions, 323, 159}));
    }
}

// Returns the canvas points where a sea tile or a two-hex patch begins, in row order. A sprite
// whose top left pixel is covered by a later one is not found.
std::vector<QPoint> TileSheetOrigins(const QImage& canvas) {
    // A sprite's top left pixel is the only one whose neighbours above and to
    // the left come from elsewhere; find them by their sheet position.
    std::vector<QPoint> origins;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const SheetPixel pixel = SheetPixelAt(canvas, x, y);
            // Column 0 starts the single sea tile and column 600 the two-hex patch. The patch is
            // one sprite, so it gives one origin and not two.
            if (pixel.sheet == Tiles && pixel.y == 0 && (pixel.x == 0 || pixel.x == 600)) {
                origins.push_back({x, y});
            }
        }
    }
    return origins;
}

// An empty list means that the size type has no filling of that sort.
struct FillingCase {
    int sizeType;
    std::vector<QPoint> gridPoints;  // sea tiles, on the rectangle boards' grid
    std::vector<QPoint> patches;     // two-hex patches, canvas points
    std::vector<QPoint> singles;     // single sea tiles, canvas points
};

TEST(SeaFrameTest, HexagonsFillTheSeaBetweenFrameAndBoard) {
    // Size types 10 and 13 list nothing, so any sea tile found on their canvases fails the test.
    const FillingCase cases[] = {
        {6,
         {{4, 0},
          {6, 0},
          {8, 0},
          {10, 0},
          {3, 1},
          {11, 1},
          {2, 2},
          {12, 2},
          {1, 3},
          {13, 3},
          {15, 3},
          {2, 4},
          {12, 4},
          {3, 5},
          {11, 5},
          {4, 6},
          {6, 6},
          {8, 6},
          {10, 6}},
         {},
         {}},
        {7,
         {{4, 0},  {6, 0},  {8, 0},  {10, 0}, {3, 1},  {11, 1}, {2, 2},  {12, 2},
          {1, 3},  {13, 3}, {0, 4},  {14, 4}, {16, 4}, {1, 5},  {13, 5}, {2, 6},
          {12, 6}, {3, 7},  {11, 7}, {4, 8},  {6, 8},  {8, 8},  {10, 8}},
         {},
         {}},
        {8, {}, {{525, 234}}, {}},
        {9, {}, {}, {{600, 234}}},
        {10, {}, {}, {}},
        {11, {}, {{562, 298}}, {}},
        {12, {}, {}, {{637, 298}}},
        {13, {}, {}, {}},
    };
    for (const FillingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size type " << c.sizeType);
        const QImage canvas = DrawOnMarker(SizedBoard(c.sizeType));
        std::vector<QPoint> expected;
        // Grid points are turned into canvas points here: (15, 3) becomes (45 + 555, 42 + 192) =
        // (600, 234), the same spot as the single tile of size type 9.
        for (QPoint grid : c.gridPoints)
            expected.push_back({45 + 37 * grid.x(), 42 + 64 * grid.y()});
        expected.insert(expected.end(), c.singles.begin(), c.singles.end());
        expected.insert(expected.end(), c.patches.begin(), c.patches.end());
        std::vector<QPoint> found = TileSheetOrigins(canvas);
        // QPoint has no ordering of its own, so the row is compared first and then the column.
        const auto byRowThenColumn = [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        };
        // The expected points are gathered by sort of tile and not by position. With both lists in
        // the same order, one comparison catches absent, extra and doubled tiles.
        std::sort(expected.begin(), expected.end(), byRowThenColumn);
        std::sort(found.begin(), found.end(), byRowThenColumn);
        EXPECT_EQ(found, expected);
        // The origins do not tell a patch from a single tile, so the source is checked here. The
        // far corner at (149, 85) shows that the full 150 x 86 patch is there and not covered.
        for (QPoint patch : c.patches) {
            EXPECT_EQ(SheetPixelAt(canvas, patch), (SheetPixel{Tiles, 600, 0}));
            EXPECT_EQ(SheetPixelAt(canvas, patch + QPoint(149, 85)), (SheetPixel{Tiles, 749, 85}));
        }
    }
}

// With size type -1, asking for the frame must change no pixel compared with leaving it out.
TEST(SeaFrameTest, FullGridHasNoFrame) {
    CWorldBoard board = SizedBoard(-1);
    EXPECT_EQ(DrawOnMarker(board, true), DrawOnMarker(board, false));
}

}  // namespace
}  // namespace hexwright
