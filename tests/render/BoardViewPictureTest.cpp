/*
 * Paints the board view from a world and synthetic sprite sheets, then checks single pixels or the
 * whole picture. Each test fills the boards and height grid, picks a view mode where it needs one,
 * and paints at a chosen size. Expected colours come from the same board drawn directly, from the
 * sheet a pixel belongs to, or from arithmetic on heights and opacity. Most pixel positions assume
 * a view as large as the canvas, where the picture is not scaled.
 */
#include "render/BoardViewPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"
#include "render/SceneQt.h"

namespace hexwright {
namespace {

using test::SizedBoard;
using testing::DrawOnMarker;
using testing::SheetPixelAt;
using testing::SyntheticSheets;
using testing::Tiles;

const QColor kButtonFace(240, 240, 240);

class BoardViewTest : public ::testing::Test {
protected:
    QImage Paint(QSize size) { return PaintBoardView(world, size, SyntheticSheets(), kButtonFace); }
    // The size is read from the main board at the time of the call, so the board must be set
    // before painting.
    QImage PaintAtCanvasSize() { return Paint(ToQt(CanvasSize(world.mainBoard))); }

    WorldState world;
};

TEST_F(BoardViewTest, BoardModeShowsTheMainBoardWithItsFrame) {
    world.mainBoard = SizedBoard(9);
    world.mainBoard.SetTerrain(6, 2, TerrainKind::Pasture);
    const QImage view = PaintAtCanvasSize();
    const QImage expected = DrawOnMarker(world.mainBoard);
    // Identical wherever the board reaches; the button face elsewhere.
    for (QPoint point :
         {QPoint(37, 15), QPoint(300, 300), ToQt(HexBoxPoint(world.mainBoard, 6, 2))}) {
        EXPECT_EQ(view.pixel(point), expected.pixel(point));
    }
    EXPECT_EQ(view.pixelColor(0, 0), kButtonFace);
}

TEST_F(BoardViewTest, WideViewShowsTheBandOnTheRightAndTallViewAtTheBottom) {
    world.mainBoard = SizedBoard(0);
    // The canvas of this board is 461 x 553. Here the height allows a scale of only 1, so the
    // picture ends at column 460 and the band starts at 461.
    const QImage wide = Paint({1000, 553});
    EXPECT_EQ(SheetPixelAt(wide, 460, 0).sheet, testing::Frame);
    EXPECT_EQ(wide.pixelColor(461, 0), kButtonFace);
    EXPECT_EQ(wide.pixelColor(999, 552), kButtonFace);

    // The width allows 922 / 461 = 2 and the height more, so the smaller scale, 2, holds and the
    // picture covers 2 * 553 = 1106 rows.
    const QImage tall = Paint({922, 2000});  // scaled twice, picture 1106 rows high
    EXPECT_NE(tall.pixelColor(10, 1090), kButtonFace);
    EXPECT_EQ(tall.pixelColor(10, 1120), kButtonFace);
    EXPECT_EQ(tall.pixelColor(921, 1999), kButtonFace);
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. When the channels
// differ, the failure is recorded and red is still returned.
int Grey(const QImage& image, QPoint point) {
    const QColor colour = image.pixelColor(point);
    EXPECT_EQ(colour.red(), colour.green());
    EXPECT_EQ(colour.green(), colour.blue());
    return colour.red();
}

TEST_F(BoardViewTest, HeightMapShowsHeightsAsGreysUnderTheTiles) {
    world.viewMode = BoardViewMode::HeightMap;
    world.mainBoard = SizedBoard(-1);
    struct Case {
        int x, y;
        double height;
        int grey;
    };
    // The greys follow (height + 0.5) / 2 * 255, cut to a whole number and held within 0 to 255:
    // height 0.25 gives 95.6, so 95. Not-a-number must come out black.
    const Case cases[] = {
        {0, 0, -3.0, 0},  {1, 0, -0.5, 0},   {2, 0, 0.0, 63},
        {3, 0, 0.5, 127}, {4, 0, 1.0, 191},  {5, 0, 1.5, 255},
        {6, 0, 9.0, 255}, {18, 8, 0.25, 95}, {7, 0, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        world.HeightGrid[c.y][c.x] = c.height;
    world.mainBoard.SetTerrain(4, 4, TerrainKind::Forest);
    world.HeightGrid[4][4] = 1.0;

    const QImage view = PaintAtCanvasSize();
    for (const Case& c : cases) {
        // Cells are 37 pixels apart across and 64 down; 18 and 32 lead to the middle of one. Cell
        // (1, 0) is read at (119, 85).
        const QPoint cellCentre(45 + 19 + 37 * c.x + 18, 42 + 11 + 64 * c.y + 32);
        EXPECT_EQ(Grey(view, cellCentre), c.grey) << "height " << c.height;
    }
    // This is (230, 341), the same point the cell formula gives for (4, 4), so without the tile on
    // top the height's grey would be read here.
    EXPECT_EQ(SheetPixelAt(view, 45 + 4 * 37 + 37, 42 + 4 * 64 + 43).sheet, Tiles);
}

TEST_F(BoardViewTest, LandMaskShowsSeaBlueAndLandGreenUnderTheTiles) {
    world.viewMode = BoardViewMode::LandMask;
    world.mainBoard = SizedBoard(-1);
    world.HeightGrid[2][4] = -0.01;
    // Exactly zero counts as land; the -0.01 above is just below the border.
    world.HeightGrid[2][6] = 0.0;
    world.mainBoard.SetTerrain(3, 3, TerrainKind::Hills);
    // Below zero, so the mask alone would not show land here and the tile has to cover it.
    world.HeightGrid[3][3] = -1;
    const QImage view = PaintAtCanvasSize();
    const auto maskCentre = [](int x, int y) {
        return QPoint(45 + 37 * x + 37, 42 + 11 + 64 * y + 32);
    };
    EXPECT_EQ(view.pixelColor(maskCentre(4, 2)), QColor(Qt::blue));
    EXPECT_EQ(view.pixelColor(maskCentre(6, 2)), QColor(Qt::green));
    EXPECT_EQ(SheetPixelAt(view, maskCentre(3, 3)).sheet, Tiles);
}

TEST_F(BoardViewTest, IslandPreviewFadesTheIslandOverTheMainBoardInTheLowerLeftQuarter) {
    world.viewMode = BoardViewMode::IslandPreview;
    world.mainBoard = SizedBoard(9);
    world.islandWorkBoard = SizedBoard(-1);
    world.islandWorkBoard.SetTerrain(14, 0, TerrainKind::Desert);
    const QSize canvas = ToQt(CanvasSize(world.islandWorkBoard));
    const QImage view = Paint(canvas);
    // Stops the test if the size is off, since the positions below are worked out for 831 x 681.
    ASSERT_EQ(view.size(), QSize(831, 681));

    const QColor desert =
        DrawOnMarker(world.islandWorkBoard, false)
            .pixelColor(ToQt(HexBoxPoint(world.islandWorkBoard, 14, 0)) + QPoint(37, 43));
    const QColor faded =
        view.pixelColor(ToQt(HexBoxPoint(world.islandWorkBoard, 14, 0)) + QPoint(37, 43));
    // The island is laid at opacity 192 of 255 over the button face, which keeps the other 63. A
    // red of 0 would become 63 * 240 / 255 = 59. The margin of 2 allows for rounding.
    EXPECT_NEAR(faded.red(), (192 * desert.red() + 63 * kButtonFace.red()) / 255, 2);
    EXPECT_NEAR(faded.blue(), (192 * desert.blue() + 63 * kButtonFace.blue()) / 255, 2);

    // The main board's frame shows faintly in the lower left quarter only.
    EXPECT_EQ(view.pixelColor(300, 100), kButtonFace);
    EXPECT_EQ(view.pixelColor(100, 200), kButtonFace);
    EXPECT_EQ(view.pixelColor(600, 500), kButtonFace);
    // The main board is drawn at half size from row 681 / 2 = 340 down. This point is (168, 447),
    // inside that quarter; the three above lie outside it.
    EXPECT_NE(view.pixelColor(37 / 2 + 150, 340 + 15 / 2 + 100), kButtonFace);
}

TEST_F(BoardViewTest, IslandPreviewCanvasFollowsTheIslandBoard) {
    world.viewMode = BoardViewMode::IslandPreview;
    world.mainBoard = SizedBoard(13);  // 757 x 681: drawn from its own canvas, it would shrink
    world.islandWorkBoard = SizedBoard(5);
    world.islandWorkBoard.SetTerrain(18, 6, TerrainKind::Desert);
    const QPoint tileCentre = ToQt(HexBoxPoint(world.islandWorkBoard, 18, 6)) + QPoint(37, 43);
    const QColor desert = DrawOnMarker(world.islandWorkBoard, false).pixelColor(tileCentre);

    // Fitting the main board's 757 x 681 into this view would scale by 553 / 681, about 0.81, and
    // move the tile away from tileCentre.
    const QImage view = Paint({831, 553});

    EXPECT_NEAR(view.pixelColor(tileCentre).blue(),
                (192 * desert.blue() + 63 * kButtonFace.blue()) / 255, 2);
}

TEST_F(BoardViewTest, UnknownModesShowOnlyTheBackground) {
    world.mainBoard = SizedBoard(0);
    // Gives the board something to show, so a mode that fell through to drawing it would be
    // noticed.
    world.mainBoard.SetTerrain(2, 2, TerrainKind::Fields);
    for (int mode : {-1, 4, 99}) {
        world.viewMode = static_cast<BoardViewMode>(mode);
        // QImage equality also compares the format, so the view has to be Format_RGB32 as well as
        // evenly filled.
        QImage expected(300, 200, QImage::Format_RGB32);
        expected.fill(kButtonFace);
        EXPECT_EQ(Paint({300, 200}), expected) << "mode " << mode;
    }
}

}  // namespace
}  // namespace hexwright
