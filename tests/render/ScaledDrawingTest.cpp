// Drawing at a scale: the same picture with scale times the pixels, every
// sprite copied pixel for pixel from sheets drawn at that scale.
#include <gtest/gtest.h>

#include <QPainter>

#include "../balance/BalanceBoards.h"
#include "CrowdedBoard.h"
#include "SyntheticSheets.h"
#include "render/BoardViewPicture.h"
#include "render/DrawBoard.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"
#include "render/WorldImage.h"

namespace hexwright {
namespace {

using test::SizedBoard;
using testing::SyntheticSheets;

QImage Enlarged(const QImage& image, int scale) {
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The synthetic sheets with every pixel repeated scale x scale times: drawn
// at that scale they must give the 1x picture with every pixel repeated.
SpriteSheets EnlargedSheets(int scale) {
    const SpriteSheets& s = SyntheticSheets();
    return {Enlarged(s.frame, scale),      Enlarged(s.frameStrips, scale),
            Enlarged(s.largeFrame, scale), Enlarged(s.frameExtensions, scale),
            Enlarged(s.tiles, scale),      Enlarged(s.numbers, scale),
            Enlarged(s.ports, scale),      scale};
}

TEST(ScaledDrawingTest, AScaledWorldImageIsTheSmallOneWithLargerPixels) {
    for (int scale : {2, 3}) {
        const SpriteSheets sheets = EnlargedSheets(scale);
        for (int sizeType : {0, 4, 6, 7, 13}) {
            const CWorldBoard board = test::CrowdedBoard(sizeType);
            const QImage small = RenderWorldImage(board, SyntheticSheets());
            const QImage large = RenderWorldImage(board, sheets);
            ASSERT_EQ(large.size(), ToQt(CanvasSize(board)) * scale);
            EXPECT_TRUE(large == Enlarged(small, scale))
                << "size type " << sizeType << " at scale " << scale;
        }
    }
}

TEST(ScaledDrawingTest, TheDrawingScaleCoversTheShownPictureUpToTheLimit) {
    const QSize canvas(461, 553);
    struct Case {
        QSizeF destination;
        int limit;
        int scale;
    };
    const Case cases[] = {
        {{461, 553}, 8, 1},    // one to one
        {{200, 240}, 8, 1},    // smaller: scaled down from 1x
        {{922, 1106}, 8, 2},   // exactly twice
        {{923, 1107}, 8, 2},   // a hair over twice still counts as twice
        {{935, 1120}, 8, 3},   // clearly over twice
        {{5000, 600}, 8, 2},   // the narrower direction decides
        {{9000, 9000}, 8, 8},  // clamped to the limit
        {{9000, 9000}, 4, 4},  // a smaller limit
        {{0, 553}, 8, 1},      // nothing to show
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingScaleFor(canvas, c.destination, c.limit), c.scale)
            << c.destination.width() << " x " << c.destination.height();
    }
}

TEST(ScaledDrawingTest, TheViewIsComposedAtTheScaleOfItsSheets) {
    WorldState world;
    world.mainBoard = test::CrowdedBoard(6);
    const QSize canvas = ToQt(CanvasSize(world.mainBoard));
    // At twice the canvas the view is exactly the 2x picture on the view's
    // background; at 1x it is the 1x picture.
    const QImage large = PaintBoardView(world, canvas * 2, EnlargedSheets(2), Qt::white);
    const QImage small = PaintBoardView(world, canvas, SyntheticSheets(), Qt::white);
    EXPECT_TRUE(large == Enlarged(small, 2));
    EXPECT_EQ(ViewDrawingScale(world, QSizeF(canvas * 2)), 2);
}

TEST(ScaledDrawingTest, TheProgramsArtIsDrawnAtTheAskedScale) {
    const SpriteSheets& one = SpriteSheetsAtScale(1);
    EXPECT_EQ(&one, &BuiltInSpriteSheets());
    const SpriteSheets& two = SpriteSheetsAtScale(2);
    EXPECT_EQ(two.scale, 2);
    EXPECT_EQ(&SpriteSheetsAtScale(2), &two);  // drawn once, then kept
    const std::pair<const QImage*, const QImage*> pairs[] = {
        {&one.frame, &two.frame},
        {&one.frameStrips, &two.frameStrips},
        {&one.largeFrame, &two.largeFrame},
        {&one.frameExtensions, &two.frameExtensions},
        {&one.tiles, &two.tiles},
        {&one.numbers, &two.numbers},
        {&one.ports, &two.ports}};
    for (const auto& [small, large] : pairs)
        EXPECT_EQ(large->size(), small->size() * 2);
    // The art itself, not an enlarged picture: a 2x tile has detail that a
    // pixel-doubled 1x tile lacks.
    const QImage doubled = Enlarged(one.tiles, 2);
    EXPECT_FALSE(doubled == two.tiles.convertToFormat(doubled.format()));
}

}  // namespace
}  // namespace hexwright
