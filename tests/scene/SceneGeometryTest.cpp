/*
 * Checks the pixel geometry that scenes are planned with: the canvas size, the board origin, and
 * where chips and ports sit inside a hex box. The expected numbers are written out, so a changed
 * step or offset shows up here directly.
 */
#include "scene/SceneGeometry.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

CWorldBoard SizedBoard(int sizeType) {
    CWorldBoard board;
    board.SetSizeType(sizeType);
    return board;
}

struct CanvasCase {
    int sizeType;
    SceneSize canvas;
};

TEST(SceneGeometryTest, CanvasSizeOfEverySizeType) {
    // Types 0 to 5 widen by one 74-pixel hex each, from 461 to 461 + 5 * 74 = 831. The higher
    // canvases gain two rows of 64: 553 + 128 = 681.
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
    // Type 6 moves by three x steps and one row, 45 + 3 * 37 and 42 + 64; type 7 by one of each.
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
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(PortPoint(board, -1, -1, d), (ScenePoint{45 - 37, 42 - 64} + offsets[d])) << d;
    // Directions outside 0 to 5 fall back to NorthEast instead of reading past the six offsets.
    EXPECT_EQ(PortPoint(board, 0, 0, 9), PortPoint(board, 0, 0, HexDirection::NorthEast));
    EXPECT_EQ(PortPoint(board, 0, 0, -1), PortPoint(board, 0, 0, HexDirection::NorthEast));
}

}  // namespace
}  // namespace hexwright
