/*
 * Checks the picture of a world as an image of its own and as a drawing fitted into a page or PDF.
 * Boards are drawn with the synthetic sheets, so a pixel of the result can be decoded to the sheet
 * position it came from. That works only at one image pixel per canvas pixel, which the decoding
 * tests arrange.
 */
#include "render/WorldImage.h"

#include <gtest/gtest.h>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"
#include "render/SceneQt.h"

namespace hexwright {
namespace {

using test::SizedBoard;
using testing::SheetPixelAt;
using testing::SyntheticSheets;

TEST(WorldImageTest, ImageHasTheCanvasSizeAndNoAlpha) {
    for (int sizeType = -1; sizeType <= 13; ++sizeType) {
        const CWorldBoard board = SizedBoard(sizeType);
        const QImage image = RenderWorldImage(board, SyntheticSheets());
        EXPECT_EQ(image.size(), ToQt(CanvasSize(board))) << "size type " << sizeType;
        // At 24 bits a pixel each colour channel keeps its eight bits, which decoding the
        // synthetic colours needs.
        EXPECT_EQ(image.depth(), 24) << "size type " << sizeType;
        EXPECT_FALSE(image.hasAlphaChannel()) << "size type " << sizeType;
    }
    EXPECT_EQ(RenderWorldImage(SizedBoard(0), SyntheticSheets()).size(), QSize(461, 553));
    EXPECT_EQ(RenderWorldImage(SizedBoard(13), SyntheticSheets()).size(), QSize(757, 681));
}

TEST(WorldImageTest, CornersBesideTheHexagonFramesAreWhite) {
    for (int sizeType = 6; sizeType <= 13; ++sizeType) {
        const QImage image = RenderWorldImage(SizedBoard(sizeType), SyntheticSheets());
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white))
                << "size type " << sizeType << " at " << corner.x() << ", " << corner.y();
        }
    }
}

TEST(WorldImageTest, ImageShowsTheBoardOnePixelPerCanvasPixel) {
    CWorldBoard board = SizedBoard(0);
    board.SetTerrain(4, 2, TerrainKind::Goldmine);
    const QImage image = RenderWorldImage(board, SyntheticSheets());
    const QPoint box = ToQt(HexBoxPoint(board, 4, 2));
    // Tile pictures lie side by side in order of terrain kind, 75 pixels wide each; goldmine has
    // index 6, so its picture starts at 450.
    EXPECT_EQ(SheetPixelAt(image, box.x(), box.y()), (testing::SheetPixel{testing::Tiles, 450, 0}));
    // This is the last pixel of the 461 by 553 frame, so a match here rules out scaling as well as
    // a shift.
    EXPECT_EQ(SheetPixelAt(image, 460, 552), (testing::SheetPixel{testing::Frame, 460, 552}));
}

TEST(WorldImageTest, FittedWorldIsAnchoredTopLeftOnWhite) {
    const CWorldBoard board = SizedBoard(0);
    // The page has exactly the canvas height, so the scale is 1 and the world covers x from 0 to
    // 460. The black fill makes the white checks at 470 and 999 prove that the rest was painted.
    QImage page(1000, 553, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        QPainter painter(&page);
        DrawWorldFitted(painter, page.rect(), board, SyntheticSheets());
    }
    EXPECT_EQ(SheetPixelAt(page, 0, 0), (testing::SheetPixel{testing::Frame, 0, 0}));
    EXPECT_EQ(page.pixelColor(470, 10), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(999, 552), QColor(Qt::white));
}

TEST(WorldImageTest, FittedWorldCanBeDrawnIntoAPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("world.pdf"));
    {
        // The painter is declared after the writer and so is destroyed first; both must be
        // finished before the file is read.
        QPdfWriter pdf(path);
        QPainter painter(&pdf);
        DrawWorldFitted(painter, QRect(QPoint(0, 0), QSize(pdf.width(), pdf.height())),
                        SizedBoard(13), SyntheticSheets());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    EXPECT_TRUE(data.contains("/Image"));
}

}  // namespace
}  // namespace hexwright
