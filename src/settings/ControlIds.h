#pragma once

// Identifiers of the main dialog's controls and its pages' controls. The
// settings model is keyed by them, and the window names each widget after its
// identifier ("1003"), so the model, the window and the tests share these.
//
// The Numbers list of the main dialog and the first list of the Sets page
// share 1049; each control is told apart by its page (ControlPage).
namespace hexwright::ControlId {

// Main dialog.
inline constexpr int kSizeList = 1003;
inline constexpr int kTileSlider = 1027;
inline constexpr int kPortsList = 1029;
inline constexpr int kPresetList = 1030;
inline constexpr int kSeaLabel = 1031;
inline constexpr int kLandLabel = 1032;
inline constexpr int kMethodList = 1037;
inline constexpr int kInitialIslandCountList = 1038;
inline constexpr int kInitialIslandDieList = 1039;
inline constexpr int kInitialIslandExtraDieList = 1040;
inline constexpr int kInitialIslandBonusList = 1041;
inline constexpr int kRemainingIslandDieList = 1042;
inline constexpr int kRemainingIslandBonusList = 1043;
inline constexpr int kHillSlider = 1044;
inline constexpr int kInitialIslandsLabel = 1045;
inline constexpr int kRemainingIslandsLabel = 1046;
inline constexpr int kHillLabel = 1047;
inline constexpr int kSpeedList = 1048;
inline constexpr int kNumbersList = 1049;
inline constexpr int kIslandCountLabel = 1056;
inline constexpr int kIslandCountList = 1057;
inline constexpr int kMinIslandAreaLabel = 1058;
inline constexpr int kMinIslandAreaList = 1059;

// Land Pool page: Pastures, Mountains, Forests, Hills, Fields, Goldmines, Deserts.
inline constexpr int kPastureList = 1004;
inline constexpr int kMountainsList = 1005;
inline constexpr int kForestList = 1006;
inline constexpr int kHillsList = 1007;
inline constexpr int kFieldsList = 1008;
inline constexpr int kGoldmineList = 1009;
inline constexpr int kDesertList = 1010;

// Number Pool page: chips 2 to 6 and 8 to 12.
inline constexpr int kChip2List = 1011;
inline constexpr int kChip3List = 1012;
inline constexpr int kChip4List = 1013;
inline constexpr int kChip5List = 1014;
inline constexpr int kChip6List = 1015;
inline constexpr int kChip8List = 1016;
inline constexpr int kChip9List = 1017;
inline constexpr int kChip10List = 1018;
inline constexpr int kChip11List = 1019;
inline constexpr int kChip12List = 1020;

// Port Pool page: Sheep, Ore, Wood, Clay, Wheat, 3:1.
inline constexpr int kSheepPortList = 1021;
inline constexpr int kOrePortList = 1022;
inline constexpr int kWoodPortList = 1023;
inline constexpr int kClayPortList = 1024;
inline constexpr int kWheatPortList = 1025;
inline constexpr int kGenericPortList = 1026;

// Sets page: rows Classic, Tides, Keeps; columns Base Game, 5-6 Player.
inline constexpr int kClassicSetsList = 1049;
inline constexpr int kClassicExtensionSetsList = 1050;
inline constexpr int kTidesSetsList = 1051;
inline constexpr int kTidesExtensionSetsList = 1052;
inline constexpr int kKeepsSetsList = 1053;
inline constexpr int kKeepsExtensionSetsList = 1054;

// The lists of the Sets page in page order (the pool pages: PoolLists.h).
inline constexpr int kSetsLists[6] = {kClassicSetsList, kClassicExtensionSetsList,
                                      kTidesSetsList,   kTidesExtensionSetsList,
                                      kKeepsSetsList,   kKeepsExtensionSetsList};

// The fourteen controls that belong to one build method only.
inline constexpr int kDiceIslandsControls[8] = {kInitialIslandsLabel,    kInitialIslandCountList,
                                                kInitialIslandDieList,   kInitialIslandExtraDieList,
                                                kInitialIslandBonusList, kRemainingIslandsLabel,
                                                kRemainingIslandDieList, kRemainingIslandBonusList};
inline constexpr int kTerrainGeneratorControls[2] = {kHillSlider, kHillLabel};
inline constexpr int kRiversControls[4] = {kIslandCountLabel, kIslandCountList, kMinIslandAreaLabel,
                                           kMinIslandAreaList};

}  // namespace hexwright::ControlId
