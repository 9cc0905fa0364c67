#include "settings/BuildSettings.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

using namespace ControlId;

// The default settings text, field by field as the adapter reads them.
TEST(BuildSettingsTest, ReadsEveryControlABuildNeeds) {
    CSettingsModel model;
    model.ApplySettingsText("");
    BuildSettings expected;
    expected.sizeType = 1;
    expected.method = 1;
    expected.numberRule = 2;
    expected.speed = 3;
    expected.landTiles = 20;
    expected.seaTiles = 19;
    expected.portCount = 9;
    expected.seaSupply = LandCountForSets(model.ReadSetSelection(), TerrainKind::Sea);
    expected.landPool = {4, 4, 4, 4, 4, 0, 0};
    expected.numberPool = {1, 2, 2, 2, 2, 2, 3, 3, 2, 1};
    expected.portPool = {1, 1, 1, 1, 1, 4};
    expected.initialIslandCount = 1;
    expected.initialIslandDie = 6;
    expected.initialIslandExtraDie = 6;
    expected.initialIslandBonus = 0;
    expected.remainingIslandDie = 6;
    expected.remainingIslandBonus = 0;
    expected.hillPercent = 50;
    expected.islandCount = 2;
    expected.minIslandArea = 5;
    EXPECT_EQ(ReadBuildSettings(model), expected);

    // Each pool list is read as its own count, on its own page: the first
    // list of the Sets page shares its number with the Numbers list.
    model.Combo(kPastureList).Select(3);
    model.Combo(kChip12List).Select(0);
    model.Combo(kGenericPortList).Select(2);
    model.MainCombo(kNumbersList).Select(0);
    const BuildSettings changed = ReadBuildSettings(model);
    EXPECT_EQ(changed.landPool[0], 3);
    EXPECT_EQ(changed.numberPool[9], 0);
    EXPECT_EQ(changed.portPool[5], 2);
    EXPECT_EQ(changed.numberRule, 0);
    EXPECT_EQ(changed.seaSupply, expected.seaSupply);
}

}  // namespace
}  // namespace hexwright
