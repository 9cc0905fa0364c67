// The board view on a large or HiDPI screen: drawn at once from the sheets at
// hand, then again sharp once the finer sheets are ready.
#include <gtest/gtest.h>

#include <QTest>

#include "app/BoardView.h"
#include "render/BoardViewPicture.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"

namespace hexwright {
namespace {

QImage Shown(CBoardView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(BoardViewTest, DrawsAtOnceAndSharpensWhenTheFinerSheetsAreReady) {
    WorldState world;
    world.mainBoard.SetSizeType(1);
    world.mainBoard.Clear();
    world.mainBoard.SetTerrain(6, 2, TerrainKind::Forest);
    world.mainBoard.SetNumber(6, 2, 9);
    CBoardView view;
    view.SetWorld(&world);
    // Three times the canvas: no other test of this program asks for scale 3.
    view.resize(ToQt(CanvasSize(world.mainBoard)) * 3);
    const QSize size = view.size();
    const QColor background = view.palette().color(QPalette::Button);
    ASSERT_EQ(ViewDrawingScale(world, QSizeF(size)), 3);

    const QImage first = Shown(view);
    EXPECT_TRUE(first == PaintBoardView(world, size, BuiltInSpriteSheets(), background)
                             .convertToFormat(QImage::Format_RGB32));

    ASSERT_TRUE(QTest::qWaitFor([] { return SpriteSheetsIfReady(3) != nullptr; }, 60000));
    const QImage sharp = PaintBoardView(world, size, SpriteSheetsAtScale(3), background)
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(sharp == first);
    EXPECT_TRUE(Shown(view) == sharp);
}

}  // namespace
}  // namespace hexwright
