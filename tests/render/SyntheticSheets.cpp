/*
 * Builds sprite sheets in which each pixel's colour tells its own sheet and position, and decodes
 * drawn pixels back to that place. A test can draw a board with them and learn where a canvas
 * pixel was copied from, provided the drawing neither scales nor blends it.
 */
#include "SyntheticSheets.h"

#include <QPainter>

#include "render/DrawBoard.h"
#include "render/SceneQt.h"

namespace hexwright::testing {

namespace {

QImage EncodedSheet(SheetId id, int width, int height) {
    QImage sheet(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blue holds three bits of sheet, three of x and two of y, so x must stay below 2048
            // and y below 1024. Ports pixel (1691, 0) gets red 155 and blue 224 + 24 = 248, which
            // decodes to 155 + 6 * 256 = 1691.
            const int blue = (id << 5) | ((x >> 8) << 2) | (y >> 8);
            sheet.setPixel(x, y, qRgb(x & 255, y & 255, blue));
        }
    }
    return sheet;
}

}  // namespace

void PrintTo(const SheetPixel& pixel, std::ostream* out) {
    *out << "sheet " << pixel.sheet << " (" << pixel.x << ", " << pixel.y << ")";
}

const SpriteSheets& SyntheticSheets() {
    static const SpriteSheets sheets = MakeSpriteSheets({
        EncodedSheet(Frame, 461, 553),
        EncodedSheet(FrameStrips, 222, 128),
        EncodedSheet(LargeFrame, 682, 524),
        EncodedSheet(FrameExtensions, 324, 160),
        EncodedSheet(Tiles, 750, 86),
        EncodedSheet(Numbers, 240, 24),
        EncodedSheet(Ports, 1692, 52),
    });
    return sheets;
}

SheetPixel SheetPixelAt(const QImage& canvas, int x, int y) {
    const QRgb rgb = canvas.pixel(x, y);
    const int blue = qBlue(rgb);
    const int sheet = blue >> 5;
    if (sheet == NoSheet)
        return {};
    return {sheet, qRed(rgb) | (((blue >> 2) & 7) << 8), qGreen(rgb) | ((blue & 3) << 8)};
}

QImage DrawOnMarker(const CWorldBoard& board, bool withSeaFrame) {
    QImage canvas(ToQt(CanvasSize(board)), QImage::Format_RGB32);
    canvas.fill(kMarker);
    QPainter painter(&canvas);
    DrawBoard(painter, board, SyntheticSheets(), withSeaFrame);
    return canvas;
}

}  // namespace hexwright::testing
