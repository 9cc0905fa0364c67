/*
 * Compares the JSON text of a hand-filled scene with the exact expected string, so field order,
 * spacing and number format count as well as the values. Sprites become rows of sheet index,
 * source rectangle and target point; the index refers to the sheets list written before them,
 * where tiles are 4 and ports 6.
 */
#include "scene/SceneJson.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

TEST(SceneJsonTest, SpritesAsFlatRowsAndMarksAsObjects) {
    BoardScene scene;
    scene.canvas = {461, 553};
    scene.sprites = {{SceneSheet::Tiles, {75, 0, 75, 86}, {45, 42}},
                     {SceneSheet::Ports, {94, 0, 47, 52}, {-3, 7}}};
    MarkShape corner;
    // A fraction that has no short decimal form must keep its digits, 20.333333333333336, while
    // whole doubles such as 26 appear without a decimal point.
    corner.box = {100.0 / 3.0 - 13, 0.5, 26, 26};
    corner.outline = {40, 40, 40};
    corner.outlineWidth = 3;
    corner.filled = true;
    corner.fill = {255, 208, 0};
    corner.label = "say \"12\"\\\n";
    // This mark leaves its fill and label unset, which gives a null fill and an empty label.
    MarkShape ring;
    ring.box = {-4, 10, 55, 60};
    ring.outline = {220, 20, 20};
    ring.outlineWidth = 4;
    ring.labelBold = false;
    scene.marks = {corner, ring};

    EXPECT_EQ(BoardSceneJson(scene),
              "{\"canvas\":[461,553],\"sheets\":["
              "{\"name\":\"frame\",\"width\":461,\"height\":553},"
              "{\"name\":\"frame_strips\",\"width\":222,\"height\":128},"
              "{\"name\":\"large_frame\",\"width\":682,\"height\":524},"
              "{\"name\":\"frame_extensions\",\"width\":324,\"height\":160},"
              "{\"name\":\"tiles\",\"width\":750,\"height\":86},"
              "{\"name\":\"numbers\",\"width\":240,\"height\":24},"
              "{\"name\":\"ports\",\"width\":1692,\"height\":52}],"
              "\"sprites\":[[4,75,0,75,86,45,42],[6,94,0,47,52,-3,7]],"
              "\"marks\":[{\"box\":[20.333333333333336,0.5,26,26],\"outline\":\"#282828\","
              "\"outlineWidth\":3,\"fill\":\"#ffd000\",\"label\":\"say \\\"12\\\"\\\\\\u000a\","
              "\"labelColour\":\"#000000\",\"labelPixelSize\":14,\"labelBold\":true},"
              "{\"box\":[-4,10,55,60],\"outline\":\"#dc1414\",\"outlineWidth\":4,\"fill\":null,"
              "\"label\":\"\",\"labelColour\":\"#000000\",\"labelPixelSize\":14,"
              "\"labelBold\":false}]}");
}

}  // namespace
}  // namespace hexwright
