// The harbour pictures of the program's own sheets, placed the way boards
// place them: every frame position and direction a port can take on every
// size type stays inside the canvas and off the frame's wooden rim.
#include <gtest/gtest.h>

#include <QPainter>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"
#include "render/DrawBoard.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"

namespace hexwright {
namespace {

using test::SizedBoard;

// The frame alone: wood is where red outweighs blue (water, crests and the
// sea tiles are all blue).
std::vector<bool> RimMask(const CWorldBoard& board, const SpriteSheets& sheets) {
    const QSize canvas = ToQt(CanvasSize(board));
    QImage frame(canvas, QImage::Format_ARGB32);
    // A new QImage has undefined contents; the transparent fill gives pixels that the frame does
    // not cover alpha 0, so they do not count as wood.
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        DrawBoard(painter, board, sheets, true);
    }
    // One entry per canvas pixel, row by row, at index y * width + x; the test below looks pixels
    // up with the same formula.
    std::vector<bool> rim(static_cast<size_t>(canvas.width()) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            rim[static_cast<size_t>(y) * canvas.width() + x] =
                qAlpha(pixel) > 0 && qRed(pixel) > qBlue(pixel);
        }
    }
    return rim;
}

// Goes through the sea positions around each board, keeps the directions that face land, and lays
// the visible pixels of all six kinds over the canvas and the rim mask.
TEST(PortArtTest, EveryPortStaysInsideTheCanvasAndOffTheRim) {
    const SpriteSheets& sheets = BuiltInSpriteSheets();
    ASSERT_FALSE(sheets.ports.isNull());
    const QImage ports = sheets.ports.convertToFormat(QImage::Format_ARGB32);
    for (int sizeType = 0; sizeType <= 13; ++sizeType) {
        const CWorldBoard board = SizedBoard(sizeType);
        const QRect canvas(QPoint(0, 0), ToQt(CanvasSize(board)));
        const std::vector<bool> rim = RimMask(board, sheets);
        int placements = 0;
        board.ForEachFramePosition([&](int x, int y) {
            // Inside the lambda, return just moves on to the next frame position.
            if (board.IsOnBoard(x, y))
                return;
            for (int d = 0; d < 6; ++d) {
                // StepInDirection changes the coordinates it is given, so it works on copies and
                // x, y stay the port's own position.
                int landX = x, landY = y;
                StepInDirection(landX, landY, d);
                if (!board.IsOnBoard(landX, landY))
                    continue;
                ++placements;
                const QPoint at = ToQt(PortPoint(board, x, y, d));
                int outside = 0, onRim = 0;
                for (int kind = 0; kind < 6; ++kind) {
                    // Pictures are ordered by kind, then by direction: kind 2 with direction 3 is
                    // picture 6 * 2 + 3 = 15.
                    const int left = (6 * kind + d) * kPortSize.width;
                    for (int py = 0; py < kPortSize.height; ++py) {
                        for (int px = 0; px < kPortSize.width; ++px) {
                            // Transparent corners of a picture may overlap the rim or leave the
                            // canvas, as they show nothing.
                            if (qAlpha(ports.pixel(left + px, py)) == 0)
                                continue;
                            const QPoint p = at + QPoint(px, py);
                            // This test must come before the mask lookup: a point left or right of
                            // the canvas would index a pixel of another row, and one above or
                            // below it would fall outside the vector.
                            if (!canvas.contains(p))
                                ++outside;
                            else if (rim[static_cast<size_t>(p.y()) * canvas.width() + p.x()])
                                ++onRim;
                        }
                    }
                }
                // Counting first gives at most one message per placement for each fault instead of
                // one per pixel.
                EXPECT_EQ(outside, 0)
                    << "size type " << sizeType << " at " << x << "," << y << " facing " << d;
                EXPECT_EQ(onRim, 0)
                    << "size type " << sizeType << " at " << x << "," << y << " facing " << d;
            }
        });
        // Without this, a size type for which no port position is found would pass with nothing
        // checked.
        EXPECT_GT(placements, 0) << sizeType;
    }
}

}  // namespace
}  // namespace hexwright
