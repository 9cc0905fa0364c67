#pragma once

#include <cstdint>

#include "board/BoardCell.h"
#include "settings/ControlIds.h"

namespace hexwright {

// A list of a pool page: its identifier and the piece it counts (a terrain
// kind, a chip value or a port kind). Each table is in page order.
struct PoolList {
    int id;
    int32_t piece;
};

inline constexpr PoolList kLandPoolLists[7] = {
    {ControlId::kPastureList, TerrainKind::Pasture},
    {ControlId::kMountainsList, TerrainKind::Mountains},
    {ControlId::kForestList, TerrainKind::Forest},
    {ControlId::kHillsList, TerrainKind::Hills},
    {ControlId::kFieldsList, TerrainKind::Fields},
    {ControlId::kGoldmineList, TerrainKind::Goldmine},
    {ControlId::kDesertList, TerrainKind::Desert},
};

inline constexpr PoolList kNumberPoolLists[10] = {
    {ControlId::kChip2List, 2},   {ControlId::kChip3List, 3},   {ControlId::kChip4List, 4},
    {ControlId::kChip5List, 5},   {ControlId::kChip6List, 6},   {ControlId::kChip8List, 8},
    {ControlId::kChip9List, 9},   {ControlId::kChip10List, 10}, {ControlId::kChip11List, 11},
    {ControlId::kChip12List, 12},
};

// The resource ports first, the 3:1 port last.
inline constexpr PoolList kPortPoolLists[6] = {
    {ControlId::kSheepPortList, PortKind::Sheep}, {ControlId::kOrePortList, PortKind::Ore},
    {ControlId::kWoodPortList, PortKind::Wood},   {ControlId::kClayPortList, PortKind::Clay},
    {ControlId::kWheatPortList, PortKind::Wheat}, {ControlId::kGenericPortList, PortKind::Generic},
};

}  // namespace hexwright
