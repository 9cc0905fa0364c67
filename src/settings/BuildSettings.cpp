/*
 * Copies the current state of the configuration model into plain build values without changing the
 * model. Lists whose entries stand for themselves are read by index, those that carry a value by
 * item data, and some indexes are shifted to the number their entry shows. A control missing from
 * the model makes the lookup throw.
 */
#include "settings/BuildSettings.h"

#include <algorithm>

#include "settings/PieceCounts.h"
#include "settings/SettingsModel.h"

namespace hexwright {

using namespace ControlId;

namespace {

// Pool lists list the counts 0, 1, 2, ... so the selected index is the count.
template <size_t N>
std::array<int32_t, N> ReadPool(const CSettingsModel& model, ControlPage page,
                                const PoolList (&lists)[N]) {
    // A list without a selection puts -1 here, not 0.
    std::array<int32_t, N> counts{};
    for (size_t i = 0; i < N; ++i)
        counts[i] = model.Combo(page, lists[i].id).Selection();
    return counts;
}

}  // namespace

BuildSettings ReadBuildSettings(const CSettingsModel& model) {
    auto index = [&model](MainDialogId id) { return model.MainCombo(id).Selection(); };
    auto data = [&model](MainDialogId id) { return model.MainCombo(id).SelectedItemData(); };
    const CSliderModel& tiles = model.Slider(kTileSlider);
    BuildSettings settings;
    settings.sizeType = data(kSizeList);
    settings.method = std::max(0, index(kMethodList));
    settings.numberRule = std::max(0, index(kNumbersList));
    settings.speed = index(kSpeedList);
    settings.landTiles = tiles.Position();
    // The slider's range starts at 0, so its maximum is the board's hex count: position 19 of 37
    // leaves 18 for the sea.
    settings.seaTiles = tiles.Maximum() - tiles.Position();
    settings.portCount = index(kPortsList);
    settings.seaSupply = LandCountForSets(model.ReadSetSelection(), TerrainKind::Sea);
    settings.landPool = ReadPool(model, ControlPage::LandPool, kLandPoolLists);
    settings.numberPool = ReadPool(model, ControlPage::NumberPool, kNumberPoolLists);
    settings.portPool = ReadPool(model, ControlPage::PortPool, kPortPoolLists);
    // The first entry reads "1x", so index 0 means one island; no selection gives 0.
    settings.initialIslandCount = index(kInitialIslandCountList) + 1;
    settings.initialIslandDie = data(kInitialIslandDieList);
    settings.initialIslandExtraDie = data(kInitialIslandExtraDieList);
    settings.initialIslandBonus = index(kInitialIslandBonusList);
    settings.remainingIslandDie = data(kRemainingIslandDieList);
    settings.remainingIslandBonus = index(kRemainingIslandBonusList);
    settings.hillPercent = model.Slider(kHillSlider).Position();
    // This list starts at 2, so index 0 means two islands; the area list below starts at 1. Both
    // offsets must follow the entries the model's constructor sets.
    settings.islandCount = index(kIslandCountList) + 2;
    settings.minIslandArea = index(kMinIslandAreaList) + 1;
    return settings;
}

}  // namespace hexwright
