/*
 * Checks the comma-separated settings text in both directions: how its fields are read as numbers,
 * how a model takes them in, and what it writes back. Parsing fills a fixed number of fields and
 * marks those the text lacks; applying then tests each value against its control and uses a
 * fallback where it does not fit. Many cases send a text through a model and compare the result
 * with the default text, changed only in the fields under test. Field indexes in these cases count
 * from 0, while the reported fallbacks count from 1.
 */
#include "settings/SettingsText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/Presets.h"
#include "settings/SettingsModel.h"

namespace hexwright {
namespace {

using namespace ControlId;

// Fields 0 to 5 are the sets, 6 to 12 the land pool, 13 to 22 the number chips and 23 to 28 the
// ports. Size type, land tiles and port count are 29 to 31, followed by method, speed, the six
// island dice fields, hill percent, number rule, and the count and minimum area of the river
// islands.
const std::string kDefaultText =
    "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,5";

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::stringstream stream(text);
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    return fields;
}

// The separator is added only once there is text, so the first field must not be empty.
std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : ",") + field;
    return text;
}

// The default text with some fields replaced.
std::string DefaultWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> fields = Fields(kDefaultText);
    for (const auto& [index, value] : changes)
        fields[index] = value;
    return Join(fields);
}

std::string Applied(std::string_view text) {
    CSettingsModel model;
    model.ApplySettingsText(text);
    return model.BuildSettingsText();
}

TEST(SettingsTextTest, EmptyTextGivesTheDefaultText) {
    EXPECT_EQ(Applied(""), kDefaultText);
}

// Nothing is selected yet, so each list writes its -1 after the field's own conversion. A count
// starting at 1 gives 0, the river island count starting at 2 gives 1, and the extra die, at two
// per position, gives -2. The sliders write their position, 0.
TEST(SettingsTextTest, FreshModelWritesItsEmptySelections) {
    const CSettingsModel model;
    EXPECT_EQ(model.BuildSettingsText(),
              "0,-1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,"
              "-1,-1,-1,0,-1,-1,-1,0,0,-2,-1,0,-1,0,-1,1,0");
}

// Leading white space and one sign are accepted, and reading stops at the first other character,
// so 7x is 7 while x7 and --5 are 0. Values out of range saturate instead of wrapping: 4294967297
// is 2^32 + 1 and would otherwise come out as 1.
TEST(SettingsTextTest, ValuesReadLikeTheDialogReadsThem) {
    struct Case {
        const char* token;
        int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {"  12", 12},
        {"\t\n-3", -3},
        {"+7", 7},
        {"7x", 7},
        {"x7", 0},
        {"-", 0},
        {"- 5", 0},
        {"--5", 0},
        {" ", 0},
        {"5\n", 5},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"4294967297", INT32_MAX},
        {"007", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSettingsValues(c.token)[0], c.value) << '"' << c.token << '"';
    }
}

// A run of commas counts as one separator, so 1,,2 fills fields 0 and 1; a single space does form
// a field, with value 0. NUL ends the text, and values after field 43 are dropped. The second loop
// checks that unread fields carry the missing mark rather than 0, which can be a valid value.
TEST(SettingsTextTest, CommasSeparateAndMissingFieldsPad) {
    struct Case {
        std::string text;
        std::vector<int32_t> leading;
        int valuesRead;
    };
    const Case cases[] = {
        {"1,,2", {1, 2}, 2},
        {",,,1,2,,", {1, 2}, 2},
        {"1, ,2", {1, 0, 2}, 3},
        {"", {}, 0},
        {",,,", {}, 0},
        {std::string("2\0,1", 4), {2}, 1},
        {kDefaultText + ",7,7,7", {1, 0, 1}, 44},
    };
    for (const Case& c : cases) {
        const auto values = ParseSettingsValues(c.text);
        for (size_t i = 0; i < c.leading.size(); ++i)
            EXPECT_EQ(values[i], c.leading[i]) << c.text;
        for (int i = c.valuesRead; i < kSettingsFieldCount; ++i) {
            EXPECT_EQ(values[i], kMissingSettingsValue) << c.text << " field " << i;
        }
    }
}

// An empty expected list means that the default text comes back. Limits can depend on other
// fields: with the 19-hex size, land tiles 25 do not fit and neither does the fallback 20, so 19
// is written. Dice are halved to find their item, so odd values round down, 14 and 15 land on the
// d20, and 16 is past the end. Port count 4294967298 would wrap to a valid 2, but it saturates and
// falls back to 9.
TEST(SettingsTextTest, EachFieldFallsBackOnItsOwn) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> input;
        std::vector<std::pair<int, std::string>> expected;
    };
    const Case cases[] = {
        {"two classic sets", {{0, "2"}}, {{0, "2"}}},
        {"classic beyond 2", {{0, "3"}}, {}},
        {"classic 0", {{0, "0"}}, {}},
        {"keeps 2", {{4, "2"}}, {}},
        {"pastures in range", {{6, "5"}}, {{6, "5"}}},
        {"pastures beyond the sets", {{6, "9"}}, {}},
        {"negative pastures", {{6, "-1"}}, {}},
        {"goldmines in range", {{11, "2"}}, {{11, "2"}}},
        {"3:1 ports at maximum", {{28, "11"}}, {{28, "11"}}},
        {"3:1 ports beyond", {{28, "12"}}, {}},
        {"size type 0", {{29, "0"}}, {{29, "0"}}},
        {"hexagon without keeps", {{29, "6"}}, {}},
        {"size type unknown", {{29, "14"}}, {}},
        {"land tiles at maximum", {{30, "39"}}, {{30, "39"}}},
        {"land tiles beyond the size", {{30, "40"}}, {}},
        {"negative land tiles", {{30, "-1"}}, {}},
        {"hexagon of 19 clamps the fallback",
         {{4, "1"}, {29, "6"}, {30, "25"}},
         {{4, "1"}, {29, "6"}, {30, "19"}}},
        {"ports at maximum", {{31, "21"}}, {{31, "21"}}},
        {"ports beyond", {{31, "22"}}, {}},
        {"ports do not wrap", {{31, "4294967298"}}, {}},
        {"method Rivers", {{32, "3"}}, {{32, "3"}}},
        {"method beyond", {{32, "4"}}, {}},
        {"speed beyond", {{33, "4"}}, {}},
        {"six initial islands", {{34, "6"}}, {{34, "6"}}},
        {"seven initial islands", {{34, "7"}}, {}},
        {"die 20", {{35, "20"}}, {{35, "20"}}},
        {"die 14 reads as 20", {{35, "14"}}, {{35, "20"}}},
        {"die 15 reads as 20", {{35, "15"}}, {{35, "20"}}},
        {"odd die 13", {{35, "13"}}, {{35, "12"}}},
        {"die 1", {{35, "1"}}, {}},
        {"die 16", {{35, "16"}}, {}},
        {"extra die 3 reads as 2", {{36, "3"}}, {{36, "2"}}},
        {"extra die 14 reads as 20", {{36, "14"}}, {{36, "20"}}},
        {"extra die -1 reads as none", {{36, "-1"}}, {{36, "0"}}},
        {"extra die 16", {{36, "16"}}, {}},
        {"bonus 10", {{37, "10"}}, {{37, "10"}}},
        {"bonus 11", {{37, "11"}}, {}},
        {"remaining die 9 reads as 8", {{38, "9"}}, {{38, "8"}}},
        {"remaining die 10", {{38, "10"}}, {}},
        {"remaining bonus 6", {{39, "6"}}, {}},
        {"hill 100", {{40, "100"}}, {{40, "100"}}},
        {"hill 101", {{40, "101"}}, {}},
        {"hill -1", {{40, "-1"}}, {}},
        {"number rule 3", {{41, "3"}}, {}},
        {"six river islands", {{42, "6"}}, {{42, "6"}}},
        {"seven river islands", {{42, "7"}}, {}},
        {"one river island", {{42, "1"}}, {}},
        {"island area 20", {{43, "20"}}, {{43, "20"}}},
        {"island area 21", {{43, "21"}}, {}},
        {"saturated classic", {{0, "2147483648"}}, {}},
        {"saturated negative island count", {{42, "-2147483649"}}, {}},
        {"garbage token", {{6, "abc"}}, {{6, "0"}}},
        {"signs", {{6, "+3"}, {7, "-0"}}, {{6, "3"}, {7, "0"}}},
        {"leading spaces", {{6, "  3"}}, {{6, "3"}}},
        {"trailing text", {{6, "3 tiles"}}, {{6, "3"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Applied(DefaultWith(c.input)), DefaultWith(c.expected)) << c.what;
    }
}

TEST(SettingsTextTest, ApplyingCountsTheFieldsThatTookTheirFallback) {
    // The last text is split into two literals because the b of binary would otherwise be read as
    // part of the hex escape before it.
    const struct {
        std::string text;
        int fallbacks;
    } cases[] = {
        {kDefaultText, 0},
        {DefaultWith({{6, "9"}, {30, "40"}, {29, "14"}}), 3},
        {"", kSettingsFieldCount},
        {"1,1,1", kSettingsFieldCount - 3},
        // "hello" reads 0, below the classic sets' first value; "world" reads
        // 0, a valid count of extension sets.
        {"hello,world", kSettingsFieldCount - 1},
        {std::string("\x01\xff\x80"
                     "binary\x7f",
                     10),
         kSettingsFieldCount},
    };
    for (const auto& c : cases) {
        CSettingsModel model;
        EXPECT_EQ(model.ApplySettingsText(c.text).size(), static_cast<size_t>(c.fallbacks))
            << c.text;
    }
    // Which ones, numbered from 1.
    EXPECT_EQ(CSettingsModel().ApplySettingsText(DefaultWith({{6, "9"}, {30, "40"}, {29, "14"}})),
              (std::vector<int>{7, 30, 31}));
    EXPECT_EQ(CSettingsModel().ApplySettingsText("1,1,1").front(), 4);
    std::string nines = "99";
    for (int i = 1; i < kSettingsFieldCount; ++i)
        nines += ",99";
    CSettingsModel model;
    // Not all fields have to fall back, since 99 is a valid hill percent, so the check asks only
    // for more than half.
    EXPECT_GT(model.ApplySettingsText(nines).size(), static_cast<size_t>(kSettingsFieldCount / 2));
}

// These sets raise the pool maxima, but missing fields take their fixed default and not the new
// maximum, so the pools stay as in the default text.
TEST(SettingsTextTest, ShortTextSetsTheSetsAndFallsBackElsewhere) {
    const std::string applied = Applied("2,2,2,2,1,1");
    EXPECT_EQ(applied, DefaultWith({{0, "2"}, {1, "2"}, {2, "2"}, {3, "2"}, {4, "1"}, {5, "1"}}));
}

// The line end after the last comma forms a field of its own, the 45th, and is dropped because it
// lies past the last one.
TEST(SettingsTextTest, RepeatedCommasAndLineEndsChangeNothing) {
    const std::string spaced = ",," + DefaultWith({{6, "5"}}) + ",\n";
    std::string doubled;
    for (char c : spaced)
        doubled += c == ',' ? std::string(",,") : std::string(1, c);
    EXPECT_EQ(Applied(doubled), DefaultWith({{6, "5"}}));
}

TEST(SettingsTextTest, ApplyingAWrittenTextRestoresEveryControl) {
    for (int preset = 1; preset < kPresetItemCount; ++preset) {
        for (int method = 0; method < 4; ++method) {
            CSettingsModel original;
            original.ApplySettingsText("");
            original.OnSelectionChanged(kPresetList, preset);
            original.OnSelectionChanged(kMethodList, method);
            // Positions 6 here and 7 in the extra list are the d20 items, whose value does not
            // follow the step of 2 between the other dice, so they test the conversion both ways.
            original.OnSelectionChanged(kInitialIslandDieList, 6);
            original.OnSelectionChanged(kInitialIslandExtraDieList, 7);
            original.OnSliderMoved(kHillSlider, 13 * preset);
            original.OnSliderMoved(kTileSlider, 3 * preset);

            // This model never had the defaults applied, so whatever matches below came from the
            // text alone.
            CSettingsModel restored;
            restored.ApplySettingsText(original.BuildSettingsText());
            EXPECT_EQ(restored.BuildSettingsText(), original.BuildSettingsText());
            for (const CComboModel& list : original.Combos()) {
                const CComboModel& copy = restored.Combo(list.Page(), list.Id());
                // The text has no field for the preset, so the copy ends on the empty item.
                if (list.Id() == kPresetList) {
                    EXPECT_EQ(copy.Selection(), 0);
                    continue;
                }
                EXPECT_EQ(copy.Items(), list.Items()) << list.Id();
                EXPECT_EQ(copy.Selection(), list.Selection()) << list.Id();
                EXPECT_EQ(copy.IsVisible(), list.IsVisible()) << list.Id();
            }
            for (const CSliderModel& slider : original.Sliders()) {
                EXPECT_EQ(restored.Slider(slider.Id()).Position(), slider.Position());
                EXPECT_EQ(restored.Slider(slider.Id()).Maximum(), slider.Maximum());
            }
            for (const CLabelModel& label : original.Labels()) {
                EXPECT_EQ(restored.Label(label.Id()).Text(), label.Text());
            }
        }
    }
}

TEST(SettingsTextTest, ApplyingResetsThePresetListToItsEmptyItem) {
    CSettingsModel model;
    model.OnSelectionChanged(kPresetList, 4);
    model.ApplySettingsText(model.BuildSettingsText());
    EXPECT_EQ(model.MainCombo(kPresetList).Selection(), 0);
}

}  // namespace
}  // namespace hexwright
