/*
 * Tests the text form of the balance preferences, a comma-separated list of key=value pairs.
 * Writing and parsing must give back equal preferences, and a value that cannot be read or is out
 * of range must leave its field at the default.
 */
#include "balance/BalancePreferences.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

TEST(BalancePreferencesTest, TextRoundTripsEveryField) {
    BalancePreferences preferences;
    // Pins the exact keys, their order and the defaults. A limit that is switched off is written
    // as "off" in place of its number.
    EXPECT_EQ(BalancePreferencesText(preferences),
              "balanced=0,red-apart=1,equal-apart=1,two-twelve-apart=0,max-group=3,"
              "max-pip-spread=6,max-corner=12,fair-harbours=1,min-corner=off,distinct-numbers=0,"
              "max-seat-spread=off,tries=10000,marks=0,rearrange=1,seats=0");
    EXPECT_EQ(ParseBalancePreferences(BalancePreferencesText(preferences)), preferences);

    preferences.balancedBuilds = true;
    preferences.showMarks = true;
    preferences.tries = 250;
    preferences.criteria.redApart = false;
    preferences.criteria.twoTwelveApart = true;
    preferences.criteria.maxGroup = 10;
    preferences.criteria.maxPipSpread = 0;
    preferences.criteria.limitCorner = false;
    // With the limit off the text holds no number, so the bound can only come back as its default;
    // another value here would not survive the round trip.
    preferences.criteria.maxCornerPips = BalanceCriteria{}.maxCornerPips;
    preferences.criteria.limitMinCorner = true;
    preferences.criteria.minCornerPips = 6;
    preferences.criteria.distinctNumbers = true;
    preferences.criteria.limitSeatSpread = true;
    preferences.criteria.maxSeatSpread = 0;
    preferences.criteria.seats = 5;
    preferences.rearrange = false;
    EXPECT_EQ(ParseBalancePreferences(BalancePreferencesText(preferences)), preferences);
}

TEST(BalancePreferencesTest, UnreadableValuesKeepTheirDefaults) {
    const BalancePreferences defaults;
    struct Case {
        const char* text;
        BalancePreferences expected;
    };
    BalancePreferences groupOff;
    groupOff.criteria.limitGroup = false;
    BalancePreferences tries1;
    tries1.tries = 1;
    // Several values lie one step outside their range: a group of 11 is refused where 10 is read
    // back above, and 0 tries are refused where 1 is taken.
    const Case cases[] = {
        {"", defaults},
        {"garbage", defaults},
        {"balanced=2,marks=x,tries=0,max-group=11,max-corner=4,red-apart=", defaults},
        {"unknown=1,,=,max-pip-spread=31,tries=1000001", defaults},
        {"max-group=off", groupOff},
        {"max-group=0", defaults},
        {"tries=1", tries1},
        {"seats=1,seats=9,rearrange=2,min-corner=0,max-seat-spread=31", defaults},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseBalancePreferences(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace hexwright
