/*
 * Draws sparse boards from synthetic sheets whose pixels can be traced back to a sheet, column and
 * row, and checks which source pixel lands where on the canvas. A test takes a cleared board of
 * some size type, sets a few cells, draws it with DrawOnMarker and looks up corner pixels with
 * SheetPixelAt. The frame is left out by passing false, so that terrain, chips and ports are
 * tested alone. Expected positions come partly from HexBoxPoint and partly from plain arithmetic
 * with a column step of 37 and a row step of 64.
 */
#include "render/DrawBoard.h"

#include <gtest/gtest.h>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"
#include "render/SceneQt.h"

namespace hexwright {
namespace {

using test::SizedBoard;
using testing::DrawOnMarker;
using testing::Numbers;
using testing::Ports;
using testing::SheetPixel;
using testing::SheetPixelAt;
using testing::Tiles;

// Checks the corners of a sprite copied to `to` from `from`, and that the
// pixels just beyond its top left and bottom right corners hold something else.
void ExpectSprite(const QImage& canvas, QPoint to, int sheet, QRect from) {
    // QRect's right() and bottom() name the last pixel inside, so the far corner on the canvas is
    // also one less than the size away.
    const QPoint end = to + QPoint(from.width() - 1, from.height() - 1);
    EXPECT_EQ(SheetPixelAt(canvas, to), (SheetPixel{sheet, from.left(), from.top()}));
    EXPECT_EQ(SheetPixelAt(canvas, end), (SheetPixel{sheet, from.right(), from.bottom()}));
    // The neighbours are compared by sheet alone, so this helper suits a sprite that does not
    // touch another one from the same sheet.
    EXPECT_NE(SheetPixelAt(canvas, to - QPoint(1, 0)).sheet, sheet);
    EXPECT_NE(SheetPixelAt(canvas, to - QPoint(0, 1)).sheet, sheet);
    EXPECT_NE(SheetPixelAt(canvas, end + QPoint(1, 0)).sheet, sheet);
    EXPECT_NE(SheetPixelAt(canvas, end + QPoint(0, 1)).sheet, sheet);
}

TEST(DrawBoardTest, EachTerrainIsCopiedToItsHexBox) {
    // Size types 6 and 7 have their own origins.
    for (int sizeType : {-1, 6, 7}) {
        for (int terrain = TerrainKind::Sea; terrain <= TerrainKind::Desert; ++terrain) {
            SCOPED_TRACE(::testing::Message()
                         << "size type " << sizeType << ", terrain " << terrain);
            CWorldBoard board = SizedBoard(sizeType);
            board.SetTerrain(4, 2, terrain);
            const QImage canvas = DrawOnMarker(board, false);
            ExpectSprite(canvas, ToQt(HexBoxPoint(board, 4, 2)), Tiles,
                         QRect(QPoint(75 * terrain, 0), ToQt(kTileSize)));
        }
    }
}

TEST(DrawBoardTest, ChipsUseTheSheetWithoutASeven) {
    // Indexed by the number itself; -1 marks 0, 1 and 7, which the loop below leaves out. Skipping
    // 7 shifts the later pictures: 8 is picture 5 and starts at column 24 * 5 = 120.
    const int pictureOfNumber[13] = {-1, -1, 0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9};
    for (int number : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(::testing::Message() << "number " << number);
        CWorldBoard board = SizedBoard(0);
        board.SetTerrain(3, 1, TerrainKind::Fields);
        board.SetNumber(3, 1, number);
        const QImage canvas = DrawOnMarker(board, false);
        const QRect picture(QPoint(24 * pictureOfNumber[number], 0), ToQt(kChipSize));
        const QPoint to = ToQt(HexBoxPoint(board, 3, 1)) + QPoint(25, 31);
        EXPECT_EQ(SheetPixelAt(canvas, to), (SheetPixel{Numbers, picture.left(), 0}));
        // Offset 23 is the last column and row of the chip; together with the first corner it
        // shows that the picture is copied unscaled.
        EXPECT_EQ(SheetPixelAt(canvas, to + QPoint(23, 23)),
                  (SheetPixel{Numbers, picture.right(), 23}));
        // The tile shows around the chip.
        EXPECT_EQ(SheetPixelAt(canvas, to - QPoint(1, 0)).sheet, Tiles);
        EXPECT_EQ(SheetPixelAt(canvas, to + QPoint(24, 23)).sheet, Tiles);
    }
}

TEST(DrawBoardTest, EachPortKindAndDirectionLandsAtItsPoint) {
    // Indexed by direction and measured from the top left of the hex box: directions 0 to 2 use
    // the right column, 3 to 5 the left one.
    const QPoint offsets[6] = {{25, 4}, {25, 17}, {25, 30}, {3, 30}, {3, 17}, {3, 4}};
    for (int kind = PortKind::Generic; kind <= PortKind::Wheat; ++kind) {
        for (int direction = 0; direction < 6; ++direction) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << ", direction " << direction);
            CWorldBoard board = SizedBoard(-1);
            board.SetPortKind(4, 2, kind);
            board.SetPortDirection(4, 2, direction);
            const QImage canvas = DrawOnMarker(board, false);
            // The box of (4, 2) starts at (193, 170), so direction 3 lands at (196, 200). A kind
            // takes six pictures of 47 pixels in the sheet, which gives the step of 282.
            ExpectSprite(canvas, QPoint(45 + 4 * 37, 42 + 2 * 64) + offsets[direction], Ports,
                         QRect(QPoint(282 * kind + 47 * direction, 0), ToQt(kPortSize)));
        }
    }
}

TEST(DrawBoardTest, PortsAreDrawnOnTheWholeFrameRing) {
    CWorldBoard board = SizedBoard(-1);
    // The first row above the board and the last position of the row below it.
    board.SetPortKind(1, -1, PortKind::Ore);
    board.SetPortDirection(1, -1, HexDirection::SouthEast);
    board.SetPortKind(19, 9, PortKind::Wood);
    board.SetPortDirection(19, 9, HexDirection::West);
    const QImage canvas = DrawOnMarker(board, false);
    // Column 45 + 37 + 25 = 107 and row 42 - 64 + 30 = 8: a port in row -1 still lands on the
    // canvas, because the offset for south-east pushes it down.
    EXPECT_EQ(SheetPixelAt(canvas, {45 + 37 + 25, 42 - 64 + 30}),
              (SheetPixel{Ports, 282 * PortKind::Ore + 47 * 2, 0}));
    EXPECT_EQ(SheetPixelAt(canvas, {45 + 19 * 37 + 3, 42 + 9 * 64 + 17}),
              (SheetPixel{Ports, 282 * PortKind::Wood + 47 * 4, 0}));
}

TEST(DrawBoardTest, LaterLayersAndLowerRowsAreDrawnOnTop) {
    CWorldBoard board = SizedBoard(-1);
    board.SetTerrain(2, 0, TerrainKind::Forest);
    board.SetTerrain(1, 1, TerrainKind::Hills);
    board.SetPortKind(3, 1, PortKind::Generic);
    board.SetPortDirection(3, 1, HexDirection::West);
    // Terrain is set after the port of the same cell, so the order of the setters cannot be what
    // puts the port on top.
    board.SetTerrain(3, 1, TerrainKind::Desert);
    const QImage canvas = DrawOnMarker(board, false);
    // Rows overlap by 22 pixels: the bottom of (2, 0) is covered by (1, 1).
    const QPoint overlap = ToQt(HexBoxPoint(board, 2, 0)) + QPoint(0, 85);
    EXPECT_EQ(SheetPixelAt(canvas, overlap).sheet, Tiles);
    // Tile pictures are 75 pixels wide, so dividing the sheet column by 75 gives the terrain. The
    // point is (119, 127) on the canvas, which is pixel (37, 21) of the box of (1, 1).
    EXPECT_EQ(SheetPixelAt(canvas, overlap).x / 75, int(TerrainKind::Hills));
    EXPECT_EQ(SheetPixelAt(canvas, ToQt(HexBoxPoint(board, 3, 1)) + QPoint(3, 17)).sheet, Ports);
}

TEST(DrawBoardTest, ClearedBoardDrawsNothing) {
    for (int sizeType : {-1, 0, 9}) {
        CWorldBoard board = SizedBoard(sizeType);
        // QImage's comparison takes in size and format as well as pixels, so the expected picture
        // must match the canvas in both.
        QImage empty(ToQt(CanvasSize(board)), QImage::Format_RGB32);
        empty.fill(testing::kMarker);
        EXPECT_EQ(DrawOnMarker(board, false), empty) << "size type " << sizeType;
    }
}

TEST(DrawBoardTest, CellsHoldingImpossibleValuesDrawNothing) {
    CWorldBoard board = SizedBoard(-1);
    // Raw writes past the guards, as a damaged board could hold them.
    board.cells[2][4].terrain = 8;
    board.cells[2][6].terrain = TerrainKind::Empty;
    // There is no chip picture for 7, nor for the 1 in the next cell.
    board.cells[2][6].number = 7;
    board.cells[2][8].number = 1;
    board.cells[3][2].portKind = 6;
    board.cells[3][4].portKind = PortKind::Generic;
    // Without a range check, direction 6 would read column offset 47 * 6 = 282, which is the first
    // picture of the next port kind, and a wrong but plausible port would appear.
    board.cells[3][4].portDirection = 6;
    QImage empty(ToQt(CanvasSize(board)), QImage::Format_RGB32);
    empty.fill(testing::kMarker);
    EXPECT_EQ(DrawOnMarker(board, false), empty);
}

}  // namespace
}  // namespace hexwright
