// The board view on a large or HiDPI screen: drawn at once from the sheets at
// hand, then again sharp once the finer sheets are ready.
#include <gtest/gtest.h>

#include <QTest>

#include "app/BoardView.h"
#include "render/BoardViewPicture.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"
#include "scene/SceneGeometry.h"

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

// On the 67-hex board the picture fills the view's default shape: the badge
// goes on the open sea along the frame's top, never over a hex or the
// frame's border; where the view leaves a band beside or below the picture,
// it goes there.
TEST(BoardViewTest, TheBadgeKeepsClearOfEveryHexAndOfTheFramesBorder) {
    WorldState world;
    world.mainBoard.SetSizeType(5);
    world.mainBoard.Clear();
    world.mainBoard.ForEachHex(
        [&](int x, int y) { world.mainBoard.SetTerrain(x, y, TerrainKind::Pasture); });
    CBoardView view;
    view.SetWorld(&world);
    view.SetBadge(QStringLiteral("misses: pip spread 8 (at most 6), corner 13 (at most 12)"),
                  Qt::red, QStringLiteral("Not fair."));
    const QSizeF canvas(ToQt(CanvasSize(world.mainBoard)));
    for (const QSize size :
         {QSize(834, 552), QSize(1242, 700), QSize(1400, 560), QSize(834, 900), QSize(560, 372)}) {
        view.resize(size);
        const double fit = std::min(size.width() / canvas.width(), size.height() / canvas.height());
        const QRect badge = view.BadgeArea();
        EXPECT_TRUE(view.rect().contains(badge)) << size.width() << " x " << size.height();
        world.mainBoard.ForEachHex([&](int x, int y) {
            const QRectF hex(QPointF(ToQt(HexBoxPoint(world.mainBoard, x, y))) * fit,
                             QSizeF(kTileSize.width, kTileSize.height) * fit);
            EXPECT_FALSE(hex.intersects(badge))
                << size.width() << " x " << size.height() << " hex " << x << "," << y;
        });
        const QRectF picture(QPointF(0, 0), canvas * fit);
        const QRectF insideBorder = picture.adjusted(10 * fit, 10 * fit, -10 * fit, -10 * fit);
        EXPECT_TRUE(!picture.intersects(badge) || insideBorder.contains(badge))
            << size.width() << " x " << size.height();
    }
    // Harbours all along the top: the badge goes to the sea along the bottom.
    world.mainBoard.ForEachFramePosition([&](int x, int y) {
        if (y < 0) {
            world.mainBoard.SetPortKind(x, y, PortKind::Generic);
            world.mainBoard.SetPortDirection(x, y, HexDirection::SouthEast);
        }
    });
    view.resize(834, 552);
    const double fit = std::min(834 / canvas.width(), 552 / canvas.height());
    EXPECT_GT(view.BadgeArea().top(), 552 / 2);
    world.mainBoard.ForEachFramePosition([&](int x, int y) {
        if (world.mainBoard.PortKindAt(x, y) == PortKind::NoPort)
            return;
        const QRectF port(
            QPointF(ToQt(PortPoint(world.mainBoard, x, y, HexDirection::SouthEast))) * fit,
            QSizeF(ToQt(kPortSize)) * fit);
        EXPECT_FALSE(port.intersects(view.BadgeArea())) << x << "," << y;
    });
}

}  // namespace
}  // namespace hexwright
