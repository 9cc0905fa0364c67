/*
 * Checks the text form of a criteria choice in both directions: CriteriaText writes a choice as
 * comma-separated words, and ReadCriteriaText turns words back into a choice or an error message.
 * One test makes the round trip with a choice far from the defaults. The others take the reading
 * apart, from its error messages down to the lookup of a single word and the parsing of a single
 * number.
 */
#include "balance/CriteriaGrammar.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

// Includes values that are easy to lose in text: a seat spread of 0, which must not be read as
// off, and a group bound of 10, the largest one accepted. Equal-apart, the pip spread and fair
// harbours keep their defaults, so the short text omits them and the long one spells them out.
CriteriaChoice Varied() {
    CriteriaChoice choice;
    choice.criteria.redApart = false;
    choice.criteria.twoTwelveApart = true;
    choice.criteria.maxGroup = 10;
    choice.criteria.limitCorner = false;
    choice.criteria.limitMinCorner = true;
    choice.criteria.minCornerPips = 6;
    choice.criteria.distinctNumbers = true;
    choice.criteria.limitSeatSpread = true;
    choice.criteria.maxSeatSpread = 0;
    choice.criteria.seats = 5;
    choice.rearrange = false;
    return choice;
}

TEST(CriteriaGrammarTest, EachFormReadsBackToTheChoice) {
    EXPECT_EQ(CriteriaText(CriteriaChoice{}, CriteriaTextForm::Changes), "");
    const CriteriaChoice varied = Varied();
    const std::string changes = CriteriaText(varied, CriteriaTextForm::Changes);
    EXPECT_EQ(changes,
              "no-red-apart,two-twelve-apart,max-group=10,no-max-corner,min-corner=6,"
              "distinct-numbers,max-seat-spread=0,no-rearrange,seats=5");
    // Criteria and search settings are written by separate forms, and a comma joins them into one
    // readable text. A switched-off bound is max-corner=off here but no-max-corner in the short
    // form.
    const std::string every = CriteriaText(varied, CriteriaTextForm::EveryCriterion) + "," +
                              CriteriaText(varied, CriteriaTextForm::EverySearchSetting);
    EXPECT_EQ(every,
              "red-apart=0,equal-apart=1,two-twelve-apart=1,max-group=10,max-pip-spread=6,"
              "max-corner=off,fair-harbours=1,min-corner=6,distinct-numbers=1,"
              "max-seat-spread=0,rearrange=0,seats=5");
    // The short text gives only the differences, so it reads back correctly only if the reader
    // starts from the defaults.
    for (const std::string& text : {changes, every}) {
        const CriteriaRead read = ReadCriteriaText(text);
        EXPECT_EQ(read.error, "") << text;
        EXPECT_EQ(read.choice, varied) << text;
    }
}

TEST(CriteriaGrammarTest, WrongWordsAreNamedAndStopTheReading) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"max-group", "max-group needs a bound"},
        {"max-group=11", "max-group must be a whole number from 1 to 10"},
        {"max-corner= 9", "max-corner must be a whole number from 5 to 15"},
        {"max-corner=+9", "max-corner must be a whole number from 5 to 15"},
        {"no-max-group=3", "no-max-group takes no value"},
        {"red-apart=2", "red-apart is on (1) or off (0) and takes no bound"},
        {"seats=9", "seats must be a whole number from 2 to 8"},
        {"seats=1", "seats must be a whole number from 2 to 8"},
        {"seats", "seats must be a whole number from 2 to 8"},
        {"red-apart,blue-apart,max-group=99", "unknown criterion: blue-apart"},
    };
    // The last case holds two mistakes, and the message is about the first: blue-apart is named,
    // the bound of 99 is not.
    for (const Case& c : cases)
        EXPECT_EQ(ReadCriteriaText(c.text).error, c.error) << c.text;
    // Empty items are no words; 0 seats are the board's own count.
    const CriteriaRead read = ReadCriteriaText(",no-red-apart,,seats=0,");
    EXPECT_EQ(read.error, "");
    EXPECT_FALSE(read.choice.criteria.redApart);
    // 0 is accepted although it lies outside the 2 to 8 named in the messages.
    EXPECT_EQ(read.choice.criteria.seats, 0);
}

TEST(CriteriaGrammarTest, WordsKnowWhetherTheyTakeANumber) {
    struct Case {
        const char* word;
        bool takesNumber;
        const char* key;
    };
    const Case cases[] = {{"max-group", true, "max-group"},
                          {"no-max-group", false, "max-group"},
                          {"red-apart", false, "red-apart"},
                          {"seats", true, "seats"},
                          {"no-rearrange", false, "rearrange"}};
    for (const Case& c : cases) {
        const std::optional<CriteriaWord> word = FindCriteriaWord(c.word);
        // Stops the test if the word is unknown, because the next checks dereference the optional.
        ASSERT_TRUE(word) << c.word;
        EXPECT_EQ(word->TakesNumber(), c.takesNumber) << c.word;
        EXPECT_EQ(word->key, c.key) << c.word;
    }
    // Seats have no off form, and a mere beginning such as max does not find max-group.
    EXPECT_FALSE(FindCriteriaWord("no-seats"));
    EXPECT_FALSE(FindCriteriaWord("max"));
}

TEST(CriteriaGrammarTest, TheNumberReaderTakesOnlyPlainDigitsInRange) {
    EXPECT_EQ(ReadWholeNumber(std::string_view("0"), 0, 5), 0);
    EXPECT_EQ(ReadWholeNumber(std::string_view("5"), 0, 5), 5);
    // Some of these would be in range if read leniently: -0 is 0, and +1 and 0x1 are 1. The last
    // one is too large for a 32-bit int.
    for (const char* text : {"", "6", "-1", "-0", "+1", " 1", "1 ", "1.0", "0x1", "99999999999"})
        EXPECT_FALSE(ReadWholeNumber(std::string_view(text), 0, 5)) << text;
    // UINT32_MAX does not fit an int, so the value has to be read in the requested type.
    EXPECT_EQ(ReadWholeNumber<uint32_t>("4294967295", 0, UINT32_MAX), UINT32_MAX);
}

}  // namespace
}  // namespace hexwright
