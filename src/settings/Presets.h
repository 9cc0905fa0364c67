#pragma once

#include <string_view>

namespace hexwright {

// One row of the built-in preset table. Every count is the index to select in
// its list; the size is a position in the Size list as the preset's own Sets
// fill it, not a size type.
struct PresetConfiguration {
    int setsIndexes[6];  // lists 1049 to 1054
    int landCounts[7];   // Pastures, Mountains, Forests, Hills, Fields, Goldmines, Deserts
    int chipCounts[10];  // chips 2, 3, 4, 5, 6, 8, 9, 10, 11, 12
    int portCounts[6];   // Sheep, Ore, Wood, Clay, Wheat, 3:1
    int sizePosition;
    int landTiles;
    int portCount;
};

// Items of the Preset list; item 0 is the empty text and has no row.
inline constexpr int kPresetItemCount = 8;

std::string_view PresetName(int item);
// The row of items 1 to 7; nullptr for any other item.
const PresetConfiguration* PresetRow(int item);

}  // namespace hexwright
