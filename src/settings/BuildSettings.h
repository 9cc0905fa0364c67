#pragma once

#include <array>
#include <cstdint>

#include "settings/PoolLists.h"
#include "settings/SettingsModel.h"

namespace hexwright {

// Everything a build reads from the configuration, as plain values: the
// build command checks them and hands them to the build, and the
// command-line tool and the page's bindings build from them. The model's
// controls are read once, by ReadBuildSettings; a new setting is a control
// of the model, a field here and the place that uses it.
struct BuildSettings {
    int32_t sizeType = 0;  // item data of the Size entry
    // The Method and Numbers lists' entries (a list with no selection, as in
    // a model no settings were applied to, reads as its first entry).
    int32_t method = 0;
    int32_t numberRule = 0;
    int32_t speed = -1;  // the Speed list's entry
    // The Tiles slider: its position is the land, the rest of its range sea.
    int32_t landTiles = 0;
    int32_t seaTiles = 0;
    int32_t portCount = 0;
    // The sea tiles the chosen sets hold.
    int32_t seaSupply = 0;
    // How many of each piece the pool pages ask for, in their lists' order.
    std::array<int32_t, std::size(kLandPoolLists)> landPool{};
    std::array<int32_t, std::size(kNumberPoolLists)> numberPool{};
    std::array<int32_t, std::size(kPortPoolLists)> portPool{};
    // Dice Islands: counts, dice (the dice's sides; 0 for no extra die) and
    // bonuses.
    int32_t initialIslandCount = 0;
    int32_t initialIslandDie = 0;
    int32_t initialIslandExtraDie = 0;
    int32_t initialIslandBonus = 0;
    int32_t remainingIslandDie = 0;
    int32_t remainingIslandBonus = 0;
    // Terrain Generator: the Hills slider, 0 to 100.
    int32_t hillPercent = 0;
    // Rivers.
    int32_t islandCount = 0;
    int32_t minIslandArea = 0;

    friend bool operator==(const BuildSettings&, const BuildSettings&) = default;
};

// The one adapter from the configuration model to a build's settings.
BuildSettings ReadBuildSettings(const CSettingsModel& model);

}  // namespace hexwright
