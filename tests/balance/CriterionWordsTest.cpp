/*
 * Checks the wording of criteria for people: short labels, misses with their figure and bound,
 * full descriptions, and names for corners, hexes and harbours. Statistics and corners are mostly
 * filled in by hand, so the expected words follow from a few visible numbers. Some tests pass a
 * WordLookup, which receives an English pattern and returns the text to use in its place, to show
 * that the wording can be translated.
 */
#include "balance/CriterionWords.h"

#include <gtest/gtest.h>

#include "BalanceBoards.h"
#include "board/BoardCell.h"

namespace hexwright {
namespace {

using test::SeaBoardWith;

// Only the figures that the words quote are set. The inland corner criterion is never switched on
// here, yet its miss is still worded: the caller picks the criteria, and the switches do not
// matter.
TEST(CriterionWordsTest, MissesGiveTheFigureAndTheBound) {
    WorldStatistics statistics;
    statistics.pipSpread = 8;
    statistics.maxCornerPips = 13;
    statistics.neighbours.red = 2;
    statistics.minInlandCornerPips = 4;
    BalanceCriteria criteria;
    criteria.maxPipSpread = 6;
    criteria.maxCornerPips = 12;
    criteria.minCornerPips = 5;
    const struct {
        Criterion criterion;
        const char* words;
    } cases[] = {
        {Criterion::MaxPipSpread, "pip spread 8 (at most 6)"},
        {Criterion::MaxCorner, "corner 13 (at most 12)"},
        {Criterion::RedApart, "6 and 8 neighbours 2 (none)"},
        {Criterion::MinCorner, "inland corner 4 (at least 5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissWords(c.criterion, statistics, criteria), c.words);
    EXPECT_EQ(
        MissesWords(CriterionBit(Criterion::MaxPipSpread) | CriterionBit(Criterion::MaxCorner),
                    statistics, criteria),
        "misses: pip spread 8 (at most 6), corner 13 (at most 12)");
}

TEST(CriterionWordsTest, EveryCriterionHasItsLabelAndMiss) {
    // The cast relies on the criteria being numbered from 0 without gaps. A criterion added
    // without a label or miss words fails here, with its index in the message.
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        // Compares the characters; a plain comparison of the two C strings would compare
        // addresses.
        EXPECT_STRNE(CriterionLabel(criterion), "") << i;
        EXPECT_FALSE(MissWords(criterion, WorldStatistics{}, BalanceCriteria{}).empty()) << i;
    }
    EXPECT_STREQ(CriterionLabel(Criterion::MaxPipSpread), "Pip spread at most");
}

TEST(CriterionWordsTest, ALookupGivesEachPatternItsOwnWords) {
    WorldStatistics statistics;
    statistics.pipSpread = 8;
    // The lookup sees the pattern before the numbers are filled in. Its answer puts %2 ahead of
    // %1, so the default bound of 6 comes before the figure 8, as a translation with another word
    // order needs. Other texts are returned unchanged.
    const WordLookup shout = [](const char* english) {
        const std::string text(english);
        return text == "pip spread %1 (at most %2)" ? std::string("SPREAD %2<%1") : text;
    };
    EXPECT_EQ(
        MissesWords(CriterionBit(Criterion::MaxPipSpread), statistics, BalanceCriteria{}, shout),
        "misses: SPREAD 6<8");
}

TEST(CriterionWordsTest, CriteriaAreDescribedWithTheirBoundsAndFailuresInListOrder) {
    BalanceCriteria criteria;
    criteria.maxGroup = 4;
    criteria.maxPipSpread = 7;
    criteria.maxCornerPips = 11;
    criteria.minCornerPips = 6;
    criteria.maxSeatSpread = 3;
    // Indexed by the criterion's number, so the order must match the enum. The array is sized by
    // kCriterionCount, and a missing entry at the end would be a null pointer.
    const char* const described[kCriterionCount] = {
        "6 and 8 never neighbours",
        "equal numbers never neighbours",
        "2 and 12 never neighbours",
        "largest same-terrain group at most 4",
        "pip spread at most 7",
        "corner value at most 11",
        "no 2:1 harbour on its own resource's 6 or 8",
        "every inland corner at least 6",
        "no number twice on one resource",
        "seat spread at most 3",
    };
    for (int i = 0; i < kCriterionCount; ++i)
        EXPECT_EQ(DescribeCriterion(static_cast<Criterion>(i), criteria), described[i]) << i;
    // Fair harbours are named first here but described last: the set is made of bits and keeps no
    // order of insertion, so the description follows the order of the criteria.
    const CriterionSet failed =
        CriterionBit(Criterion::FairHarbours) | CriterionBit(Criterion::MaxGroup);
    EXPECT_EQ(DescribeFailures(failed, criteria),
              "largest same-terrain group at most 4; no 2:1 harbour on its own resource's 6 or 8");
    EXPECT_EQ(DescribeFailures(0, criteria), "");
    EXPECT_EQ(CountCriteria(failed), 2);
}

TEST(CriterionWordsTest, FailuresAreDescribedInTheLookupsWords) {
    // Two texts get a translation, one of them the separator between failures. The rest are put in
    // angle brackets, so a phrase that did not pass through the lookup would stand out by lacking
    // them. The 3 in the result is the default group bound.
    const WordLookup words = [](const char* english) {
        const std::string text(english);
        if (text == "largest same-terrain group at most %1")
            return std::string("Gruppe höchstens %1");
        if (text == "; ")
            return std::string(" / ");
        return "<" + text + ">";
    };
    const CriterionSet failed =
        CriterionBit(Criterion::MaxGroup) | CriterionBit(Criterion::DistinctNumbers);
    EXPECT_EQ(DescribeFailures(failed, BalanceCriteria{}, words),
              "Gruppe höchstens 3 / <no number twice on one resource>");
}

TEST(CriterionWordsTest, CornersAndHarboursAreNamedByWhatPlayersSee) {
    const CWorldBoard board = SeaBoardWith({{2, 0, TerrainKind::Forest, 8},
                                            {4, 0, TerrainKind::Fields, 3},
                                            {3, 1, TerrainKind::Pasture, 0},
                                            {5, 1, TerrainKind::Desert, 0}},
                                           {{1, -1, PortKind::Wood, HexDirection::SouthEast},
                                            {6, -1, PortKind::Generic, HexDirection::SouthWest}});
    BoardCorner corner;
    // The value fits the hexes: 5 pips for the 8, 2 for the 3 and none for the pasture without a
    // chip. The words list the hexes in the order given here, and leave out the number where there
    // is no chip.
    corner.pips = 7;
    corner.hexes = {HexPosition{2, 0}, HexPosition{4, 0}, HexPosition{3, 1}};
    EXPECT_EQ(CornerWords(board, corner), "wood 8, wheat 3, sheep");
    EXPECT_EQ(CornerValueWords(board, corner), "7: wood 8, wheat 3, sheep");
    EXPECT_EQ(HexWords(board, {5, 1}), "desert");
    EXPECT_EQ(HexWords(board, {7, 1}), "sea");
    // This position is off the board and is named like a sea hex.
    EXPECT_EQ(HexWords(board, {-4, 0}), "sea");
    EXPECT_EQ(HarbourWords(PortKind::Generic), "3:1 harbour");
    EXPECT_EQ(HarbourWords(PortKind::Clay), "clay 2:1 harbour");
    // The wood port at (1, -1) faces south-east to (2, 0), the forest with the 8, so the harbour
    // is named together with that hex.
    EXPECT_EQ(UnfairHarbourWords(board, {1, -1}), "wood 2:1 harbour beside wood 8");
}

}  // namespace
}  // namespace hexwright
