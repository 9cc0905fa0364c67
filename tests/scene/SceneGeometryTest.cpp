/*
 * Pins the scene's layout in canvas units: canvas sizes, the board's origin, and the places of
 * chips, ports and hex corners. The expected values are mostly written as sums of origin, step and
 * offset. A column step is 37, half a hex, so neighbours in a row are two columns apart; a row
 * step is 64.
 */
#include "scene/SceneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../balance/BalanceBoards.h"

namespace hexwright {
namespace {

using test::SizedBoard;

struct CanvasCase {
    int sizeType;
    SceneSize canvas;
};

TEST(SceneGeometryTest, CanvasSizeOfEverySizeType) {
    // From size type 0 to 5 each step adds one hex of 74 to the width: 461, 535, 609 and so on up
    // to 831.
    const CanvasCase cases[] = {
        {0, {461, 553}},  {1, {535, 553}},  {2, {609, 553}},  {3, {683, 553}},  {4, {757, 553}},
        {5, {831, 553}},  {6, {720, 553}},  {7, {757, 681}},  {8, {720, 553}},  {9, {720, 553}},
        {10, {720, 553}}, {11, {757, 681}}, {12, {757, 681}}, {13, {757, 681}}, {-1, {831, 681}},
    };
    for (const CanvasCase& c : cases) {
        const SceneSize canvas = CanvasSize(SizedBoard(c.sizeType));
        EXPECT_EQ(canvas.width, c.canvas.width) << "size type " << c.sizeType;
        EXPECT_EQ(canvas.height, c.canvas.height) << "size type " << c.sizeType;
    }
}

TEST(SceneGeometryTest, OnlyTheTwoSmallHexagonsMoveTheOrigin) {
    // Both origins move down one row, 42 + 64 = 106; type 6 moves right by three columns, 45 + 111
    // = 156, and type 7 by one, 45 + 37 = 82.
    EXPECT_EQ(BoardOrigin(SizedBoard(6)), (ScenePoint{156, 106}));
    EXPECT_EQ(BoardOrigin(SizedBoard(7)), (ScenePoint{82, 106}));
    for (int type : {-1, 0, 5, 8, 9, 10, 11, 12, 13})
        EXPECT_EQ(BoardOrigin(SizedBoard(type)), (ScenePoint{45, 42})) << "size type " << type;
}

TEST(SceneGeometryTest, ChipsAndPortsArePlacedWithinTheHexBox) {
    const CWorldBoard board = SizedBoard(0);
    EXPECT_EQ(HexBoxPoint(board, 3, 1), (ScenePoint{45 + 111, 42 + 64}));
    EXPECT_EQ(ChipPoint(board, 3, 1), (ScenePoint{45 + 111 + 25, 42 + 64 + 31}));
    const ScenePoint offsets[6] = {{25, 4}, {25, 17}, {25, 30}, {3, 30}, {3, 17}, {3, 4}};
    // Column and row -1 lie outside the board's origin, so the box starts at (8, -22); negative
    // coordinates must work for ports in the sea.
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(PortPoint(board, -1, -1, d), (ScenePoint{45 - 37, 42 - 64} + offsets[d])) << d;
    // Directions outside 0 to 5 are placed as north-east instead of reading past the offsets.
    EXPECT_EQ(PortPoint(board, 0, 0, 9), PortPoint(board, 0, 0, HexDirection::NorthEast));
    EXPECT_EQ(PortPoint(board, 0, 0, -1), PortPoint(board, 0, 0, HexDirection::NorthEast));
}

// Neighbouring hexes' outlines meet: a tile reaches one canvas unit past its
// step, so each shared side lies within that unit of its neighbour's.
TEST(SceneGeometryTest, NeighbouringHexOutlinesMeet) {
    const CWorldBoard board = SizedBoard(0);
    const auto near = [](ScenePointF a, ScenePointF b) {
        return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
    };
    // Corners run clockwise from the top, so 1 and 2 form the right side and 4 and 5 the left. The
    // box of (3, 1) spans x 156 to 231 while that of (5, 1) starts at 230, hence the tolerance of
    // one.
    const std::array<ScenePointF, 6> hex = HexCorners(board, 3, 1);
    EXPECT_EQ(hex[0], (ScenePointF{45 + 111 + 37.5, 42 + 64}));
    EXPECT_EQ(hex[3], (ScenePointF{45 + 111 + 37.5, 42 + 64 + 86}));
    // East (two doubled columns on), south-east and south-west.
    const std::array<ScenePointF, 6> east = HexCorners(board, 5, 1);
    EXPECT_TRUE(near(hex[1], east[5]) && near(hex[2], east[4]));
    const std::array<ScenePointF, 6> southEast = HexCorners(board, 4, 2);
    EXPECT_TRUE(near(hex[2], southEast[0]) && near(hex[3], southEast[5]));
    const std::array<ScenePointF, 6> southWest = HexCorners(board, 2, 2);
    EXPECT_TRUE(near(hex[3], southWest[1]) && near(hex[4], southWest[0]));
}

}  // namespace
}  // namespace hexwright
