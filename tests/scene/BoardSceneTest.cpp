/*
 * Plans scenes for small hand-made boards and compares the resulting draw lists, without painting
 * anything. PlanBoardScene turns a board into sprites (frame pieces, tiles, chips, ports) and, on
 * request, into balance marks lying on top. The order within both lists is part of the contract,
 * since later entries cover earlier ones. The tests tell marks apart by box width: corner rings
 * are 26 wide and seat badges 18, so changing either size means changing the filters here too.
 */
#include "scene/BoardScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../balance/BalanceBoards.h"

namespace hexwright {
namespace {

using test::SizedBoard;

// The far edges are exclusive, so a rectangle may end exactly on the outer border: a 24-pixel chip
// at x = 216 fits a sheet 240 wide. Empty rectangles are rejected.
bool Within(SceneRect inner, SceneSize outer) {
    return inner.x >= 0 && inner.y >= 0 && inner.width > 0 && inner.height > 0 &&
           inner.x + inner.width <= outer.width && inner.y + inner.height <= outer.height;
}

// Decided by exclusion, so a new sheet that is not part of the frame has to be added here as well.
bool IsFramePiece(const SpriteDraw& sprite) {
    return sprite.sheet != SceneSheet::Tiles && sprite.sheet != SceneSheet::Numbers &&
           sprite.sheet != SceneSheet::Ports;
}

TEST(BoardSceneTest, TilesThenChipsThenPortsEachInBoardOrder) {
    CWorldBoard board = SizedBoard(-1);
    board.SetTerrain(2, 0, TerrainKind::Forest);
    board.SetNumber(2, 0, 8);
    board.SetTerrain(1, 1, TerrainKind::Hills);
    board.SetNumber(1, 1, 6);
    board.SetTerrain(3, 1, TerrainKind::Desert);
    board.SetPortKind(3, 1, PortKind::Wood);
    board.SetPortDirection(3, 1, HexDirection::West);
    const BoardScene scene = PlanBoardScene(board, {.seaFrame = true, .balanceMarks = false});
    // The full grid has no frame; its origin is the frame grid's.
    const std::vector<SpriteDraw> expected = {
        {SceneSheet::Tiles, {3 * 75, 0, 75, 86}, {45 + 2 * 37, 42}},
        {SceneSheet::Tiles, {4 * 75, 0, 75, 86}, {45 + 37, 42 + 64}},
        {SceneSheet::Tiles, {7 * 75, 0, 75, 86}, {45 + 3 * 37, 42 + 64}},
        // No chip picture for 7: 8 is the sixth, 6 the fifth.
        {SceneSheet::Numbers, {5 * 24, 0, 24, 24}, {45 + 2 * 37 + 25, 42 + 31}},
        {SceneSheet::Numbers, {4 * 24, 0, 24, 24}, {45 + 37 + 25, 42 + 64 + 31}},
        {SceneSheet::Ports,
         {(6 * PortKind::Wood + HexDirection::West) * 47, 0, 47, 52},
         {45 + 3 * 37 + 3, 42 + 64 + 17}},
    };
    EXPECT_EQ(scene.sprites, expected);
    EXPECT_TRUE(scene.marks.empty());
    EXPECT_EQ(scene.canvas, CanvasSize(board));
}

TEST(BoardSceneTest, ImpossibleCellValuesPlanNothing) {
    CWorldBoard board = SizedBoard(-1);
    // Raw writes past the guards, as a damaged board could hold them.
    board.cells[2][4].terrain = 8;
    board.cells[2][6].number = 7;
    board.cells[2][8].number = 1;
    board.cells[2][10].number = 13;
    board.cells[3][2].portKind = 6;
    board.cells[3][4].portKind = PortKind::Generic;
    board.cells[3][4].portDirection = 6;
    EXPECT_TRUE(PlanBoardScene(board).sprites.empty());
}

TEST(BoardSceneTest, FramePiecesComeFirstAndStayInsideCanvasAndSheets) {
    for (int sizeType = -1; sizeType < kSizeTypeCount; ++sizeType) {
        SCOPED_TRACE(::testing::Message() << "size type " << sizeType);
        CWorldBoard board = SizedBoard(sizeType);
        board.ForEachHex([&](int x, int y) {
            board.SetTerrain(x, y, TerrainKind::Fields);
            // 12 is the last chip picture, at 9 * 24 = 216 to 240, so it tests the right end of
            // the numbers sheet.
            board.SetNumber(x, y, 12);
        });
        const BoardScene framed = PlanBoardScene(board);
        const BoardScene bare = PlanBoardScene(board, {.seaFrame = false});
        // Both scenes differ just in the frame, so the surplus sprites are the frame pieces.
        // Comparing the bare scene with the tail of the framed one then shows that they come first
        // and leave the rest unchanged.
        const size_t framePieces = framed.sprites.size() - bare.sprites.size();
        EXPECT_EQ(framePieces == 0, sizeType == -1);
        EXPECT_TRUE(std::equal(bare.sprites.begin(), bare.sprites.end(),
                               framed.sprites.begin() + framePieces));
        for (size_t i = 0; i < framed.sprites.size(); ++i) {
            const SpriteDraw& sprite = framed.sprites[i];
            EXPECT_TRUE(Within(sprite.source, SceneSheetSize(sprite.sheet))) << "sprite " << i;
            const SceneRect placed{sprite.to.x, sprite.to.y, sprite.source.width,
                                   sprite.source.height};
            EXPECT_TRUE(Within(placed, framed.canvas)) << "sprite " << i;
        }
        if (IsRectangleSize(sizeType)) {
            // The strips widen the standard frame to exactly the canvas.
            const SpriteDraw& right = framed.sprites[framePieces - 1];
            EXPECT_TRUE(IsFramePiece(right));
            EXPECT_EQ(right.to.x + right.source.width, framed.canvas.width);
        }
    }
}

TEST(BoardSceneTest, BestCornerMarkLiesOnTopWhereItsHexesMeet) {
    // The only chips: one corner of 5 + 4 + 3 pips.
    const CWorldBoard board = test::SeaBoardWith({
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Forest, 9},
        {6, 2, TerrainKind::Hills, 10},
    });
    EXPECT_TRUE(PlanBoardScene(board).marks.empty());
    const BoardScene scene = PlanBoardScene(board, {.balanceMarks = true});
    EXPECT_EQ(scene.sprites, PlanBoardScene(board).sprites);
    // The corners' value rings come first, weaker to stronger; the seats'
    // numbered badges follow them.
    std::vector<MarkShape> corners;
    // Picks the corner rings by their width; badges are narrower and would otherwise end up at the
    // back of the list, where the best ring is expected.
    for (const MarkShape& mark : scene.marks) {
        if (mark.box.width == 26)
            corners.push_back(mark);
    }
    ASSERT_FALSE(corners.empty());
    const MarkShape& best = corners.back();
    double x = 0;
    double y = 0;
    for (const HexPosition hex : {HexPosition{4, 2}, HexPosition{5, 1}, HexPosition{6, 2}}) {
        // Half of the 75 by 86 hex box gives a hex's centre, and the mean of three adjoining
        // centres is their shared corner. Here the upper centre lies 64 above the other two, so
        // the mean is 42.7 below it, about half a hex height.
        x += HexBoxPoint(board, hex.x, hex.y).x + 37.5;
        y += HexBoxPoint(board, hex.x, hex.y).y + 43.0;
    }
    EXPECT_DOUBLE_EQ(best.box.x + best.box.width / 2, x / 3);
    EXPECT_DOUBLE_EQ(best.box.y + best.box.height / 2, y / 3);
    EXPECT_EQ(best.box.width, 26);
    EXPECT_EQ(best.label, "12");
    EXPECT_TRUE(best.filled);
    EXPECT_EQ(best.fill, (SceneColour{255, 208, 0}));
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        EXPECT_LT(std::stoi(corners[i].label), 12);
        EXPECT_EQ(corners[i].fill, (SceneColour{255, 255, 255}));
        EXPECT_LT(corners[i].outlineWidth, best.outlineWidth);
    }
}

TEST(BoardSceneTest, EachSeatNumbersItsCornersBesideTheirValueRings) {
    const CWorldBoard board = test::SeaBoardWith({
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Forest, 9},
        {6, 2, TerrainKind::Hills, 10},
    });
    const WorldStatistics statistics = ComputeWorldStatistics(board);
    const std::vector<MarkShape> marks = PlanBalanceMarks(board, statistics);
    std::vector<MarkShape> badges;
    for (const MarkShape& mark : marks) {
        if (mark.box.width == 18)
            badges.push_back(mark);
    }
    int corners = 0;
    for (int seat = 0; seat < statistics.seatCount; ++seat)
        corners += statistics.seats[seat].cornerCount;
    // These two checks also guard the reads below: with no badges, front() would be undefined.
    ASSERT_EQ(static_cast<int>(badges.size()), corners);
    ASSERT_GT(corners, 0);
    // The first seat takes the best corner, whose ring its badge sits beside.
    EXPECT_EQ(badges.front().label, "1");
    EXPECT_EQ(badges.front().fill, (SceneColour{30, 80, 200}));
    // The rings open the list from weaker to stronger, so the last of the bestCornerCount rings is
    // the best one. Its centre is 13 in from its box and the badge's is 9 in; the badge centre
    // sits 13 right of and 13 above the ring centre.
    const MarkShape& ring = marks[statistics.bestCornerCount - 1];
    EXPECT_DOUBLE_EQ(badges.front().box.x + 9, ring.box.x + 13 + 13);
    EXPECT_DOUBLE_EQ(badges.front().box.y + 9, ring.box.y + 13 - 13);
}

// The picture numbers the seats the user chose, not only the board's own four.
TEST(BoardSceneTest, SeatBadgesFollowTheChosenSeatCount) {
    const CWorldBoard board = test::SeaBoardWith({
        {4, 2, TerrainKind::Pasture, 6},
        {5, 1, TerrainKind::Forest, 9},
        {6, 2, TerrainKind::Hills, 10},
        {3, 3, TerrainKind::Fields, 5},
        {5, 3, TerrainKind::Mountains, 8},
        {7, 3, TerrainKind::Pasture, 4},
        {4, 4, TerrainKind::Forest, 11},
        {6, 4, TerrainKind::Hills, 3},
    });
    // Two corners per seat means ten badges for five seats, so the board above needs enough land
    // to supply that many.
    for (const int seats : {2, 3, 5}) {
        int badges = 0;
        int highest = 0;
        for (const MarkShape& mark :
             PlanBoardScene(board, {.balanceMarks = true, .markSeats = seats}).marks) {
            if (mark.box.width != 18)
                continue;
            ++badges;
            highest = std::max(highest, std::stoi(mark.label));
        }
        EXPECT_EQ(badges, 2 * seats) << seats << " seats";
        EXPECT_EQ(highest, seats) << seats << " seats";
    }
}

TEST(BoardSceneTest, UnfairHarbourGetsAnOpenRingRoundItsPicture) {
    const CWorldBoard board = test::SeaBoardWith({{0, 2, TerrainKind::Pasture, 8}},
                                                 {{-1, 1, PortKind::Sheep, HexDirection::East}});
    const BoardScene scene = PlanBoardScene(board, {.balanceMarks = true});
    const auto ring = std::find_if(scene.marks.begin(), scene.marks.end(),
                                   [](const MarkShape& mark) { return !mark.filled; });
    ASSERT_NE(ring, scene.marks.end());
    const ScenePoint port = PortPoint(board, -1, 1, HexDirection::East);
    // The ring leaves 4 pixels on each side of the 47 by 52 port picture, hence a box of 55 by 60.
    EXPECT_EQ(ring->box, (SceneRectF{port.x - 4.0, port.y - 4.0, 47 + 8.0, 52 + 8.0}));
    EXPECT_EQ(ring->outline, (SceneColour{220, 20, 20}));
    EXPECT_TRUE(ring->label.empty());

    // The same harbour without land beside it gets no mark.
    const CWorldBoard sea = test::SeaBoardWith({}, {{-1, 1, PortKind::Sheep, HexDirection::East}});
    EXPECT_TRUE(PlanBoardScene(sea, {.balanceMarks = true}).marks.empty());
}

}  // namespace
}  // namespace hexwright
