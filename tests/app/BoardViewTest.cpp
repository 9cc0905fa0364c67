// The board view on a large or HiDPI screen: drawn at once from the sheets at
// hand, then again sharp once the finer sheets are ready.
#include <gtest/gtest.h>

#include <QTest>

#include "app/BoardPlaces.h"
#include "app/BoardView.h"
#include "render/BoardViewPicture.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"
#include "scene/SceneGeometry.h"

namespace hexwright {
namespace {

// How long the finer sheets may take: a sanitizer build draws them, which on
// a busy machine takes well over ten seconds. Only a load that never ends
// fails.
constexpr int kSheetsReadyWithinMs = 5 * 60 * 1000;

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

    ASSERT_TRUE(
        QTest::qWaitFor([] { return SpriteSheetsIfReady(3) != nullptr; }, kSheetsReadyWithinMs));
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

// The guided layout lights a hex by its own outline, the six sides of its
// tile, at any size of the view; the lit hex shows as it is, the rest paler
// but still there.
TEST(BoardViewTest, TheGuideLightsAHexsOwnOutlineAndFadesTheRest) {
    WorldState world;
    world.mainBoard.SetSizeType(0);
    world.mainBoard.Clear();
    world.mainBoard.ForEachHex(
        [&](int x, int y) { world.mainBoard.SetTerrain(x, y, TerrainKind::Forest); });
    HexPosition lit{-1, -1};
    world.mainBoard.ForEachHex([&](int x, int y) {
        if (lit.x < 0)
            lit = {x, y};
    });
    CBoardView view;
    view.SetWorld(&world);
    const QSizeF canvas(ToQt(CanvasSize(world.mainBoard)));
    const QRectF tile = HexArea(world.mainBoard, lit);
    const double quarter = tile.height() / 4;
    const QPointF top(tile.center().x(), tile.top());
    const QPointF bottom(tile.center().x(), tile.bottom());
    const QPointF corners[6] = {
        top,    {tile.right(), tile.top() + quarter},   {tile.right(), tile.bottom() - quarter},
        bottom, {tile.left(), tile.bottom() - quarter}, {tile.left(), tile.top() + quarter}};
    for (const double zoom : {0.6, 1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        view.resize((canvas * zoom).toSize());
        const double fit = std::min(view.width() / canvas.width(), view.height() / canvas.height());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return SpriteSheetsIfReady(ViewDrawingScale(world, QSizeF(view.size()))) != nullptr;
            },
            kSheetsReadyWithinMs));
        view.SetHighlights({});
        const QImage plain = Shown(view);
        view.SetHighlights({HexOutline(world.mainBoard, lit)}, CBoardView::Rest::Faded);
        const QImage shown = Shown(view);
        const auto at = [&](const QImage& image, QPointF canvasPoint) {
            return image.pixelColor((canvasPoint * fit).toPoint());
        };
        // The middle of each side carries the light's colour (within a pixel:
        // the line is smoothed where it falls between pixels).
        for (int side = 0; side < 6; ++side) {
            const QPoint middle = ((corners[side] + corners[(side + 1) % 6]) / 2 * fit).toPoint();
            int nearest = 3 * 255;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const QColor edge = shown.pixelColor(middle + QPoint(dx, dy));
                    nearest =
                        std::min(nearest, std::abs(edge.red() - 0) + std::abs(edge.green() - 200) +
                                              std::abs(edge.blue() - 255));
                }
            }
            EXPECT_LT(nearest, 40) << "side " << side;
        }
        EXPECT_EQ(at(shown, tile.center()), at(plain, tile.center()));
        // Beyond a corner of the hex, still inside its tile's box, and on the
        // next hex: faded, not hidden.
        for (const QPointF elsewhere :
             {tile.topLeft() + QPointF(3, 3), tile.center() + QPointF(kHexStepX * 2, 0)}) {
            const QColor before = at(plain, elsewhere);
            const QColor after = at(shown, elsewhere);
            for (const auto& [was, is] :
                 {std::pair{before.red(), after.red()}, std::pair{before.green(), after.green()},
                  std::pair{before.blue(), after.blue()}}) {
                EXPECT_NEAR(is, was + (255 - was) * 150 / 255, 3)
                    << elsewhere.x() << "," << elsewhere.y();
            }
        }
    }
}

// The faded area is kept from paint to paint, and still follows the view's
// size and the guide's next step.
TEST(BoardViewTest, TheFadedAreaFollowsTheViewsSizeAndTheGuidesStep) {
    WorldState world;
    world.mainBoard.SetSizeType(0);
    world.mainBoard.Clear();
    std::vector<HexPosition> hexes;
    world.mainBoard.ForEachHex([&](int x, int y) {
        world.mainBoard.SetTerrain(x, y, TerrainKind::Fields);
        hexes.push_back({x, y});
    });
    ASSERT_GE(hexes.size(), 2u);
    const QSizeF canvas(ToQt(CanvasSize(world.mainBoard)));
    const QSize large = canvas.toSize();
    const QSize small = (canvas * 0.7).toSize();
    for (const QSize size : {large, small}) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return SpriteSheetsIfReady(ViewDrawingScale(world, QSizeF(size))) != nullptr; },
            kSheetsReadyWithinMs));
    }
    const auto lighting = [&](CBoardView& view, HexPosition hex) {
        view.SetHighlights({HexOutline(world.mainBoard, hex)}, CBoardView::Rest::Faded);
    };
    const auto freshlyShown = [&](QSize size, HexPosition hex) {
        CBoardView fresh;
        fresh.SetWorld(&world);
        fresh.resize(size);
        lighting(fresh, hex);
        return Shown(fresh);
    };
    CBoardView view;
    view.SetWorld(&world);
    view.resize(large);
    lighting(view, hexes.front());
    EXPECT_TRUE(Shown(view) == freshlyShown(large, hexes.front()));
    view.resize(small);
    EXPECT_TRUE(Shown(view) == freshlyShown(small, hexes.front()));
    lighting(view, hexes.back());
    EXPECT_TRUE(Shown(view) == freshlyShown(small, hexes.back()));
    EXPECT_FALSE(Shown(view) == freshlyShown(small, hexes.front()));
}

}  // namespace
}  // namespace hexwright
