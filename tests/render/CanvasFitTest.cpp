/*
 * Checks how a fixed canvas is fitted into a destination of another shape, and how a translucent
 * layer is blended onto a picture. The canvas is widened or heightened to the destination's aspect
 * ratio, so the picture keeps its proportions at the upper left and the surplus becomes a
 * background band. The size calculation is tested alone first, then through painted pixels.
 */
#include <gtest/gtest.h>

#include <climits>

#include "render/FadeMemDC.h"
#include "render/ScaledMemDC.h"

namespace hexwright {
namespace {

struct FitCase {
    QSize canvas;
    QSize destination;
    QSize fitted;
};

TEST(CanvasFitTest, CanvasGrowsToTheDestinationsAspectRatio) {
    // Only one side grows. For 461 x 553 into 100 x 1000 the width stays and the height becomes
    // 461 * 10 = 4610. A destination with a zero side leaves the canvas as it is.
    const FitCase cases[] = {
        {{461, 553}, {1920, 1080}, {983, 553}},   // 553 x 1.777... = 983.1
        {{831, 681}, {1920, 1080}, {1211, 681}},  // 1210.67 rounds up
        {{461, 553}, {100, 1000}, {461, 4610}},
        {{757, 681}, {300, 600}, {757, 1514}},
        {{461, 553}, {922, 1106}, {461, 553}},  // same aspect: unchanged
        {{461, 553}, {0, 500}, {461, 553}},     // nothing to fit into
        {{461, 553}, {500, 0}, {461, 553}},
        {{461, 553}, {1, 1000000000}, {461, INT_MAX}},  // clamped, never overflowing
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FittedCanvasSize(c.canvas, c.destination), c.fitted)
            << c.canvas.width() << "x" << c.canvas.height() << " into " << c.destination.width()
            << "x" << c.destination.height();
    }
}

const QColor kBackground(200, 100, 50);
const QColor kPicture(0, 0, 255);

// A canvas entirely covered by the picture colour, fitted into the target.
QImage FitSolidCanvas(QSize canvas, QSize target, QRect destination) {
    QImage image(target, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    {
        // The inner block ends the scaled canvas before the image is handed back, so the probes
        // read a finished picture.
        CScaledMemDC scaled(painter, canvas, destination, kBackground);
        scaled.painter().fillRect(QRect(QPoint(0, 0), canvas), kPicture);
    }
    return image;
}

TEST(CanvasFitTest, WideDestinationGetsTheBandOnTheRight) {
    // The scale is 200 / 200 = 1, so the picture fills columns 0 to 99. The probes at 95 and 105
    // keep off the edge itself.
    const QImage image = FitSolidCanvas({100, 200}, {400, 400}, QRect(0, 0, 400, 200));
    EXPECT_EQ(image.pixelColor(0, 0), kPicture);
    EXPECT_EQ(image.pixelColor(95, 199), kPicture);
    EXPECT_EQ(image.pixelColor(105, 0), kBackground);
    EXPECT_EQ(image.pixelColor(399, 199), kBackground);
    EXPECT_EQ(image.pixelColor(10, 201), QColor(Qt::black));  // outside the destination
}

TEST(CanvasFitTest, TallDestinationGetsTheBandAtTheBottom) {
    // The destination starts at (50, 20), and the width sets the scale at 200 / 100 = 2. The
    // picture covers rows 20 to 119 and the band runs to row 269.
    const QImage image = FitSolidCanvas({100, 50}, {300, 300}, QRect(50, 20, 200, 250));
    EXPECT_EQ(image.pixelColor(50, 20), kPicture);
    EXPECT_EQ(image.pixelColor(249, 115), kPicture);  // scaled twice: 100 rows
    EXPECT_EQ(image.pixelColor(249, 125), kBackground);
    EXPECT_EQ(image.pixelColor(50, 269), kBackground);
    EXPECT_EQ(image.pixelColor(49, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 19), QColor(Qt::black));
}

TEST(CanvasFitTest, ThinDestinationGetsTheBandWithoutAHugeCanvas) {
    // At 4 / 100 the picture shrinks to 4 x 2 pixels. A canvas grown to this aspect ratio would be
    // 100 x 2500000.
    const QImage image = FitSolidCanvas({100, 50}, {4, 100000}, QRect(0, 0, 4, 100000));
    EXPECT_EQ(image.pixelColor(0, 0), kPicture);
    EXPECT_EQ(image.pixelColor(3, 1), kPicture);
    EXPECT_EQ(image.pixelColor(0, 3), kBackground);
    EXPECT_EQ(image.pixelColor(3, 99999), kBackground);
}

TEST(CanvasFitTest, EmptyDestinationDrawsNothing) {
    // One zero side is enough to make the destination empty, even with a height of 30.
    const QImage image = FitSolidCanvas({100, 50}, {30, 30}, QRect(0, 0, 0, 30));
    QImage untouched(30, 30, QImage::Format_RGB32);
    untouched.fill(Qt::black);
    EXPECT_EQ(image, untouched);
}

TEST(CanvasFitTest, FadingLayerBlendsWithItsOpacityAndLeavesTheRestAlone) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    {
        CFadeMemDC layer(painter, QRect(10, 0, 30, 20), 192);
        // The layer is drawn in the target's coordinates: x = 10 here is column 10 of the image,
        // not 10 pixels into the layer.
        layer.painter().fillRect(QRect(10, 0, 20, 20), Qt::white);
    }
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));  // outside the layer
    // White at opacity 192 over black gives 255 * 192 / 255 = 192, with 1 allowed for rounding.
    EXPECT_NEAR(image.pixelColor(10, 5).red(), 192, 1);
    EXPECT_NEAR(image.pixelColor(29, 19).green(), 192, 1);
    EXPECT_EQ(image.pixelColor(35, 5), QColor(Qt::black));  // on the layer, never drawn
}

}  // namespace
}  // namespace hexwright
