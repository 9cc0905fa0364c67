/*
 * Checks how many tiles, chips and ports a choice of sets supplies, and which board sizes that
 * choice offers. The six numbers of a SetSelection are the classic, tides and keeps sets, each
 * followed by its extension. A size is offered when the tiles suffice and, for the hexagons, when
 * the keeps sets they need are chosen.
 */
#include "settings/PieceCounts.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/BoardShapes.h"

namespace hexwright {
namespace {

constexpr SetSelection kSmallest{1, 0, 1, 0, 0, 0};
constexpr SetSelection kLargest{2, 2, 2, 2, 1, 1};

// Follows kSizeListOrder, so the result also pins the order of the list. It holds hex counts, not
// size types, and a count can repeat: 53 is both a rectangle and a hexagon.
std::vector<int> OfferedSizes(const SetSelection& sets) {
    std::vector<int> offered;
    for (int type : kSizeListOrder) {
        if (IsSizeOffered(sets, type))
            offered.push_back(HexCountForSize(type));
    }
    return offered;
}

TEST(PieceCountsTest, SmallestChoiceCountsEveryPiece) {
    const int land[8] = {31, 5, 5, 5, 5, 5, 2, 4};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(LandCountForSets(kSmallest, kind), land[kind]);
    // The selector -1 asks for the total: 31 + 5 * 5 + 2 + 4 = 62.
    EXPECT_EQ(LandCountForSets(kSmallest, -1), 62);
    for (int value : {2, 12})
        EXPECT_EQ(ChipCountForSets(kSmallest, value), 2);
    for (int value : {3, 4, 5, 6, 8, 9, 10, 11})
        EXPECT_EQ(ChipCountForSets(kSmallest, value), 3);
    EXPECT_EQ(PortCountForSets(kSmallest, 0), 11);
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_EQ(PortCountForSets(kSmallest, kind), 2);
    EXPECT_EQ(PortCountForSets(kSmallest, -1), 21);
    // 62 tiles cover the 60-hex rectangle but not the 67-hex one, and without keeps sets no
    // hexagon appears.
    EXPECT_EQ(OfferedSizes(kSmallest), (std::vector<int>{32, 39, 46, 53, 60}));
}

TEST(PieceCountsTest, LargestChoiceCountsEveryPiece) {
    const int land[8] = {86, 14, 14, 14, 14, 14, 6, 10};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(LandCountForSets(kLargest, kind), land[kind]);
    EXPECT_EQ(LandCountForSets(kLargest, -1), 172);
    int chips = 0;
    // The loop may run across 7, which has no chips and adds 0.
    for (int value = 2; value <= 12; ++value)
        chips += ChipCountForSets(kLargest, value);
    EXPECT_EQ(chips, 112);
    EXPECT_EQ(ChipCountForSets(kLargest, 2), 8);
    EXPECT_EQ(ChipCountForSets(kLargest, 9), 12);
    EXPECT_EQ(PortCountForSets(kLargest, 0), 24);
    EXPECT_EQ(PortCountForSets(kLargest, 1), 6);
    for (int kind = 2; kind <= 5; ++kind)
        EXPECT_EQ(PortCountForSets(kLargest, kind), 4);
    EXPECT_EQ(PortCountForSets(kLargest, -1), 46);
    EXPECT_EQ(OfferedSizes(kLargest),
              (std::vector<int>{32, 39, 46, 53, 60, 67, 19, 36, 37, 38, 30, 51, 52, 53}));
}

TEST(PieceCountsTest, SelectorsOutsideTheTablesCountNothing) {
    for (int selector : {-2, 8, 100})
        EXPECT_EQ(LandCountForSets(kLargest, selector), 0);
    // Unlike land and ports, chips have no total selector, so -1 counts nothing here. 7 lies
    // inside the range of values but has no chips either.
    for (int selector : {-1, 0, 1, 7, 13})
        EXPECT_EQ(ChipCountForSets(kLargest, selector), 0);
    for (int selector : {-2, 6})
        EXPECT_EQ(PortCountForSets(kLargest, selector), 0);
}

TEST(PieceCountsTest, ClassicExtensionAddsTwoOfTheEndChipsAndThreeOfTheOthers) {
    const SetSelection sets{1, 1, 1, 0, 0, 0};
    EXPECT_EQ(ChipCountForSets(sets, 2), 4);
    EXPECT_EQ(ChipCountForSets(sets, 12), 4);
    for (int value : {3, 4, 5, 6, 8, 9, 10, 11})
        EXPECT_EQ(ChipCountForSets(sets, value), 6);
}

TEST(PieceCountsTest, TidesExtensionChangesOnlyTheTiles) {
    const SetSelection without{1, 0, 1, 0, 0, 0};
    const SetSelection with{1, 0, 1, 1, 0, 0};
    EXPECT_EQ(LandCountForSets(with, 0), LandCountForSets(without, 0) + 8);
    EXPECT_EQ(LandCountForSets(with, 6), LandCountForSets(without, 6) + 1);
    for (int value = 2; value <= 12; ++value) {
        EXPECT_EQ(ChipCountForSets(with, value), ChipCountForSets(without, value));
    }
    for (int kind = -1; kind <= 5; ++kind) {
        EXPECT_EQ(PortCountForSets(with, kind), PortCountForSets(without, kind));
    }
    // 62 + 9 tiles now cover the 67-hex rectangle.
    EXPECT_FALSE(IsSizeOffered(without, 5));
    EXPECT_TRUE(IsSizeOffered(with, 5));
}

TEST(PieceCountsTest, HexagonSizesNeedTheirKeepsSets) {
    struct Case {
        int keeps;
        int keepsExtension;
        int sizeType;
        bool offered;
    };
    // Types 6 and 8 to 10 need the keeps set; 7 and 11 to 13 need its extension too. The extension
    // alone offers none of them, and -1 and 14 are refused whatever the sets.
    const Case cases[] = {
        {0, 0, 6, false},  {1, 0, 6, true},  {1, 0, 10, true},  {1, 0, 7, false},
        {1, 0, 11, false}, {0, 1, 7, false}, {0, 1, 12, false}, {1, 1, 7, true},
        {1, 1, 13, true},  {0, 1, 8, false}, {1, 1, -1, false}, {1, 1, 14, false},
    };
    for (const Case& c : cases) {
        const SetSelection sets{1, 0, 1, 0, c.keeps, c.keepsExtension};
        EXPECT_EQ(IsSizeOffered(sets, c.sizeType), c.offered)
            << "keeps " << c.keeps << "," << c.keepsExtension << " size " << c.sizeType;
    }
}

TEST(PieceCountsTest, SizeListTextsNameTheirHexCounts) {
    EXPECT_EQ(SizeListText(0), "32 Hexes (Rectangle)");
    EXPECT_EQ(SizeListText(7), "30 Hexes (Hexagon + Water)");
    EXPECT_EQ(SizeListText(13), "53 Hexes (Hexagon + Peninsula)");
    EXPECT_EQ(SizeListText(-1), "");
    for (int type = 0; type < kSizeTypeCount; ++type) {
        // Two characters are enough because the counts run from 19 to 67.
        EXPECT_EQ(std::string(SizeListText(type)).substr(0, 2),
                  std::to_string(HexCountForSize(type)));
    }
}

}  // namespace
}  // namespace hexwright
