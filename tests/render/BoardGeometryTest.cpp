/*
 * Pins the pixel layout that maps board coordinates to the canvas: its size, its origin, and the
 * places of hexes, chips and ports. The expected numbers are written out, so a shifted constant
 * shows up here.
 */
#include "render/BoardGeometry.h"

#include <gtest/gtest.h>

#include "SyntheticSheets.h"

namespace hexwright {
namespace {

using testing::SizedBoard;

struct CanvasCase {
    int sizeType;
    QSize canvas;
};

TEST(BoardGeometryTest, CanvasSizeOfEverySizeType) {
    // From type 0 to 5 the width grows by 74, two column steps of 37: 461 + 5 * 74 = 831.
    const CanvasCase cases[] = {
        {0, {461, 553}},  {1, {535, 553}},  {2, {609, 553}},  {3, {683, 553}},  {4, {757, 553}},
        {5, {831, 553}},  {6, {720, 553}},  {7, {757, 681}},  {8, {720, 553}},  {9, {720, 553}},
        {10, {720, 553}}, {11, {757, 681}}, {12, {757, 681}}, {13, {757, 681}}, {-1, {831, 681}},
    };
    for (const CanvasCase& c : cases) {
        EXPECT_EQ(GetCanvasSize(SizedBoard(c.sizeType)), c.canvas) << "size type " << c.sizeType;
    }
}

TEST(BoardGeometryTest, OnlyTheTwoSmallHexagonsMoveTheOrigin) {
    EXPECT_EQ(BoardOrigin(SizedBoard(6)), QPoint(156, 106));
    EXPECT_EQ(BoardOrigin(SizedBoard(7)), QPoint(82, 106));
    for (int type : {-1, 0, 5, 8, 9, 10, 11, 12, 13}) {
        EXPECT_EQ(BoardOrigin(SizedBoard(type)), QPoint(45, 42)) << "size type " << type;
    }
}

TEST(BoardGeometryTest, ChipsAndPortsArePlacedWithinTheHexBox) {
    const CWorldBoard board = SizedBoard(0);
    // Column 3 lies 3 * 37 = 111 pixels right of the origin, and row 1 lies 64 below it.
    EXPECT_EQ(HexBoxPoint(board, 3, 1), QPoint(45 + 111, 42 + 64));
    EXPECT_EQ(ChipPoint(board, 3, 1), QPoint(45 + 111 + 25, 42 + 64 + 31));
    const QPoint offsets[6] = {{25, 4}, {25, 17}, {25, 30}, {3, 30}, {3, 17}, {3, 4}};
    for (int d = 0; d < 6; ++d) {
        // Position (-1, -1) is off the board, so its box starts one step left of and above the
        // origin.
        EXPECT_EQ(PortPoint(board, -1, -1, d), QPoint(45 - 37, 42 - 64) + offsets[d]) << d;
    }
    // A direction outside 0 to 5 is placed like NorthEast.
    EXPECT_EQ(PortPoint(board, 0, 0, 9), PortPoint(board, 0, 0, NorthEast));
}

}  // namespace
}  // namespace hexwright
