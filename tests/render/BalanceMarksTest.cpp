/*
 * Renders small sea boards with and without balance marks and compares single pixels, so the tests
 * depend on where marks are drawn and in which colour. The boards carry just enough land, chips
 * and ports to make one mark predictable, and the synthetic sheets stand in for the real art.
 */
#include "render/BalanceMarks.h"

#include <gtest/gtest.h>

#include "../balance/BalanceBoards.h"
#include "SyntheticSheets.h"
#include "render/SceneQt.h"
#include "render/WorldImage.h"

namespace hexwright {
namespace {

using testing::SyntheticSheets;

// HexBoxPoint gives the upper left of the tile box, so half the tile size leads to its centre.
QPoint HexCentre(const CWorldBoard& board, int x, int y) {
    return ToQt(HexBoxPoint(board, x, y)) + QPoint(kTileSize.width / 2, kTileSize.height / 2);
}

TEST(BalanceMarksTest, BestCornerIsMarkedWhereItsThreeHexesMeet) {
    // The only chips: one corner of 5 + 4 + 3 pips.
    const CWorldBoard board = test::SeaBoardWith({
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Forest, 9},
        {6, 2, TerrainKind::Hills, 10},
    });
    const QImage plain = RenderWorldImage(board, SyntheticSheets());
    const QImage marked = RenderWorldImage(board, SyntheticSheets(), {.shown = true});
    ASSERT_EQ(plain.size(), marked.size());
    // The mean of three mutually adjacent hex centres is the corner they share.
    const QPoint corner =
        (HexCentre(board, 4, 2) + HexCentre(board, 5, 1) + HexCentre(board, 6, 2)) / 3;
    // Inside the ring, above the value's digits.
    EXPECT_EQ(marked.pixelColor(corner + QPoint(0, -10)), QColor(255, 208, 0));
    // Without this, a tile that happened to have the ring's colour would let the check above pass.
    EXPECT_NE(plain.pixelColor(corner + QPoint(0, -10)), QColor(255, 208, 0));
    // Far from any corner of land, nothing changes.
    EXPECT_EQ(marked.pixelColor(HexCentre(board, 2, 4)), plain.pixelColor(HexCentre(board, 2, 4)));
}

TEST(BalanceMarksTest, UnfairHarbourGetsARedRingAndABoardWithoutLandNoMarks) {
    const CWorldBoard board = test::SeaBoardWith({{0, 2, TerrainKind::Pasture, 8}},
                                                 {{-1, 1, PortKind::Sheep, HexDirection::East}});
    const QImage marked = RenderWorldImage(board, SyntheticSheets(), {.shown = true});
    const QRect port(ToQt(PortPoint(board, -1, 1, HexDirection::East)), ToQt(kPortSize));
    // The probe lies 4 pixels left of the port picture at half its height, where the ring passes
    // outside the picture.
    const QColor ring = marked.pixelColor(port.left() - 4, port.center().y());
    EXPECT_GT(ring.red(), 150);
    EXPECT_LT(ring.green(), 100);

    const CWorldBoard sea = test::SeaBoardWith({}, {{-1, 1, PortKind::Sheep, HexDirection::East}});
    // A port alone, with no land on the board, must leave the two renderings identical.
    EXPECT_EQ(RenderWorldImage(sea, SyntheticSheets(), {.shown = true}),
              RenderWorldImage(sea, SyntheticSheets()));
}

}  // namespace
}  // namespace hexwright
