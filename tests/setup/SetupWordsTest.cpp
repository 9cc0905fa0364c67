/*
 * Pins down the exact text and JSON written for one small board. SmallWorld supplies the board,
 * LayOutBoard its rows and harbours, and ListSetup its counts; the word and JSON writers are then
 * compared with literal strings. Text positions count from 1 and JSON positions from 0, so the two
 * sets of expectations differ by one for the same hex.
 */
#include "setup/SetupWords.h"

#include <gtest/gtest.h>

#include "../balance/BalanceBoards.h"

namespace hexwright {
namespace {

// The 19-hex hexagon, all sea but for a gold 9 and a desert in its middle
// row, with a wheat harbour on the sea beside the gold facing it and a 3:1
// harbour off the board.
CWorldBoard SmallWorld() {
    // A step east adds 2 to x, so the harbour at (2, 2) touches the gold at (4, 2). A step
    // south-east adds 1 to both, so the one at (3, -1) touches (4, 0), the second hex of a first
    // row whose x values are 2, 4 and 6.
    return test::SeaBoardWith({{4, 2, TerrainKind::Goldmine, 9}, {6, 2, TerrainKind::Desert, 0}},
                              {{2, 2, PortKind::Wheat, HexDirection::East},
                               {3, -1, PortKind::Generic, HexDirection::SouthEast}});
}

TEST(SetupWordsTest, RowsAndHarboursAreReadAsPlayersSayThem) {
    const CWorldBoard board = SmallWorld();
    const SetupLayout layout = LayOutBoard(board);
    ASSERT_EQ(layout.rows.size(), 5u);
    EXPECT_EQ(RowWords(board, layout, 0), "Row 1: sea, sea, sea");
    // Index 2 is printed as row 3. The desert's number 0 means no chip, so its name stands alone.
    EXPECT_EQ(RowWords(board, layout, 2), "Row 3: sea, sea, gold 9, desert, sea");
    // Fatal, as both entries are indexed below. The layout puts the upper harbour first, although
    // SmallWorld passes it second.
    ASSERT_EQ(layout.harbours.size(), 2u);
    EXPECT_EQ(LaidHarbourWords(board, layout, layout.harbours[0]),
              "3:1 harbour facing south-east: sea (row 1, hex 2)");
    EXPECT_EQ(LaidHarbourWords(board, layout, layout.harbours[1]),
              "wheat 2:1 harbour on the sea at row 3, hex 2, facing east: gold 9 (row 3, hex 3)");
}

TEST(SetupWordsTest, TheSheetCountsPiecesAndNamesTheOnlyBoxThatHoldsThem) {
    const CWorldBoard board = SmallWorld();
    const SetupSheetText sheet =
        WriteSetupSheet(board, ListSetup(board, SetSelection{}), LayOutBoard(board));
    EXPECT_EQ(sheet.title, "Setup: 19 Hexes (Hexagon + Water)");
    ASSERT_EQ(sheet.pieces.size(), 3u);
    EXPECT_EQ(sheet.pieces[0].heading, "Tiles (19)");
    // Sea is 19 less the gold and the desert. Kinds without a piece get no line.
    EXPECT_EQ(
        sheet.pieces[0].lines,
        (std::vector<std::string>{"17 × sea", "1 × gold (from Halvane Tides)", "1 × desert"}));
    EXPECT_EQ(sheet.pieces[1].lines, std::vector<std::string>{"1 × number 9"});
    EXPECT_EQ(sheet.pieces[2].heading, "Harbours (2)");
    EXPECT_EQ(sheet.pieces[2].lines,
              (std::vector<std::string>{"1 × 3:1 harbour", "1 × wheat 2:1 harbour"}));
    EXPECT_EQ(sheet.rows.lines.size(), 5u);
    EXPECT_EQ(sheet.harbours.lines.size(), 2u);
}

TEST(SetupWordsTest, TheJsonNamesEveryKindAndEveryHexOnce) {
    const CWorldBoard board = SmallWorld();
    const std::string json = SetupJson(board, ListSetup(board, SetSelection{}), LayOutBoard(board));
    // Unlike the sheet, the JSON keeps kinds whose count is 0. The chips have no key for 7.
    EXPECT_EQ(json.substr(0, json.find(",\"rows\"")),
              "{\"tiles\":{\"sea\":17,\"sheep\":0,\"ore\":0,\"wood\":0,\"clay\":0,\"wheat\":0,"
              "\"gold\":1,\"desert\":1},\"chips\":{\"2\":0,\"3\":0,\"4\":0,\"5\":0,\"6\":0,\"8\":0,"
              "\"9\":1,\"10\":0,\"11\":0,\"12\":0},\"harbours\":{\"3:1\":1,\"sheep\":0,\"ore\":0,"
              "\"wood\":0,\"clay\":0,\"wheat\":1}");
    EXPECT_NE(json.find("{\"row\":2,\"hexes\":[{\"tile\":\"sea\"},{\"tile\":\"sea\"},{\"tile\":"
                        "\"gold\",\"chip\":9},{\"tile\":\"desert\"},{\"tile\":\"sea\"}]}"),
              std::string::npos);
    EXPECT_NE(json.find("{\"harbour\":\"wheat\",\"facing\":\"east\",\"touches\":[{\"row\":2,"
                        "\"hex\":2}]}"),
              std::string::npos);
    // The comparison runs to the end of the string, so boxes must stay the last member.
    EXPECT_EQ(json.substr(json.find(",\"boxes\"")),
              ",\"boxes\":{\"tiles\":{\"gold\":\"tides\"},\"chips\":{},\"harbours\":{}}}");
    // Without sets, boxes is null as a whole; known sets with nothing to name give empty objects,
    // as for chips above.
    const std::string unknown = SetupJson(board, ListSetup(board), LayOutBoard(board));
    EXPECT_EQ(unknown.substr(unknown.find(",\"boxes\"")), ",\"boxes\":null}");
}

}  // namespace
}  // namespace hexwright
