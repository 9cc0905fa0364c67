/*
 * Holds the built-in presets and looks them up by their item in the Preset list. Names and rows
 * are separate tables, offset by one because item 0 has a name but no row. Both lookups check
 * their range and hand out views of constant data, so callers need not copy or free the result.
 */
#include "settings/Presets.h"

namespace hexwright {

namespace {

// The position here is the item number, and row n of the next table, counted from 0, belongs to
// item n + 1. A new preset must take the matching place in both.
constexpr std::string_view kPresetNames[kPresetItemCount] = {
    "",
    "Halvane Classic",
    "Halvane Classic 5-6 Player Expansion",
    "Halvane Tides - Scenario 8: \"Far Shores\" (III)",
    "Halvane Tides - Scenario 9: \"Far Shores\" (IV)",
    "Halvane Tides 5-6 Player Expansion - Scenario 8: \"Far Shores\" (V)",
    "Halvane Tides 5-6 Player Expansion - Scenario 9: \"Far Shores\" (VI)",
    "Maximum World Size",
};

// Row 2 holds 28 chips (3 and 11 raised to three each) and 11 ports (two
// Sheep), so that its 28 chip-taking land tiles and 11 ports can be built.
constexpr PresetConfiguration kPresetRows[kPresetItemCount - 1] = {
    {{0, 0, 0, 0, 1, 0},
     {4, 3, 4, 3, 4, 0, 1},
     {1, 2, 2, 2, 2, 2, 2, 2, 2, 1},
     {1, 1, 1, 1, 1, 4},
     5,
     19,
     9},
    {{0, 1, 0, 0, 1, 1},
     {6, 5, 6, 5, 6, 0, 2},
     {2, 3, 3, 3, 3, 3, 3, 3, 3, 2},
     {2, 1, 1, 1, 1, 5},
     10,
     30,
     11},
    {{0, 0, 0, 0, 0, 0},
     {4, 4, 4, 4, 4, 0, 0},
     {1, 2, 2, 2, 2, 2, 3, 3, 2, 1},
     {1, 1, 1, 1, 1, 4},
     1,
     20,
     9},
    {{0, 0, 0, 0, 0, 0},
     {5, 4, 5, 4, 5, 0, 0},
     {1, 3, 3, 3, 2, 2, 3, 3, 2, 1},
     {1, 1, 1, 1, 1, 5},
     2,
     23,
     10},
    {{0, 1, 0, 1, 0, 0},
     {6, 5, 6, 5, 5, 0, 0},
     {2, 3, 3, 3, 3, 2, 4, 3, 3, 1},
     {1, 1, 1, 1, 1, 5},
     3,
     27,
     10},
    {{0, 1, 0, 1, 0, 0},
     {7, 6, 7, 6, 6, 0, 0},
     {2, 3, 4, 4, 3, 3, 4, 4, 3, 2},
     {1, 1, 1, 1, 1, 5},
     4,
     32,
     10},
    {{1, 2, 1, 2, 1, 1},
     {14, 14, 14, 14, 14, 6, 10},
     {8, 12, 12, 12, 12, 12, 12, 12, 12, 8},
     {6, 4, 4, 4, 4, 24},
     5,
     67,
     46},
};

}  // namespace

std::string_view PresetName(int item) {
    if (item < 0 || item >= kPresetItemCount)
        return {};
    return kPresetNames[item];
}

const PresetConfiguration* PresetRow(int item) {
    if (item < 1 || item >= kPresetItemCount)
        return nullptr;
    // Item 7 reads row 6, the last one.
    return &kPresetRows[item - 1];
}

}  // namespace hexwright
