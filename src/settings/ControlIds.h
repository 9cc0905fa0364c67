#pragma once

// Identifiers of the main dialog's controls and its pages' controls. The
// settings model is keyed by them, and the window names each widget after its
// identifier ("1003"), so the model, the window and the tests share these.
namespace hexwright {

// Where a control lives: the main dialog or one of the four configuration
// pages. Identifiers are unique within each, but 1049 names both the Numbers
// list of the main dialog and the first list of the Sets page.
enum class ControlPage {
    MainDialog,
    Sets,
    LandPool,
    NumberPool,
    PortPool,
};

// An identifier that knows its page: the model looks a control up by both,
// so that the two controls numbered 1049 cannot be taken for each other. It
// reads as its number wherever a plain number is wanted (a widget's name).
template <ControlPage Page>
struct PageControlId {
    int id;
    constexpr operator int() const { return id; }
};
using MainDialogId = PageControlId<ControlPage::MainDialog>;
using SetsPageId = PageControlId<ControlPage::Sets>;
using LandPoolId = PageControlId<ControlPage::LandPool>;
using NumberPoolId = PageControlId<ControlPage::NumberPool>;
using PortPoolId = PageControlId<ControlPage::PortPool>;

}  // namespace hexwright

namespace hexwright::ControlId {

// Main dialog.
inline constexpr MainDialogId kSizeList{1003};
inline constexpr MainDialogId kTileSlider{1027};
inline constexpr MainDialogId kPortsList{1029};
inline constexpr MainDialogId kPresetList{1030};
inline constexpr MainDialogId kSeaLabel{1031};
inline constexpr MainDialogId kLandLabel{1032};
inline constexpr MainDialogId kMethodList{1037};
inline constexpr MainDialogId kInitialIslandCountList{1038};
inline constexpr MainDialogId kInitialIslandDieList{1039};
inline constexpr MainDialogId kInitialIslandExtraDieList{1040};
inline constexpr MainDialogId kInitialIslandBonusList{1041};
inline constexpr MainDialogId kRemainingIslandDieList{1042};
inline constexpr MainDialogId kRemainingIslandBonusList{1043};
inline constexpr MainDialogId kHillSlider{1044};
inline constexpr MainDialogId kInitialIslandsLabel{1045};
inline constexpr MainDialogId kRemainingIslandsLabel{1046};
inline constexpr MainDialogId kHillLabel{1047};
inline constexpr MainDialogId kSpeedList{1048};
inline constexpr MainDialogId kNumbersList{1049};
inline constexpr MainDialogId kIslandCountLabel{1056};
inline constexpr MainDialogId kIslandCountList{1057};
inline constexpr MainDialogId kMinIslandAreaLabel{1058};
inline constexpr MainDialogId kMinIslandAreaList{1059};

// Land Pool page: Pastures, Mountains, Forests, Hills, Fields, Goldmines, Deserts.
inline constexpr LandPoolId kPastureList{1004};
inline constexpr LandPoolId kMountainsList{1005};
inline constexpr LandPoolId kForestList{1006};
inline constexpr LandPoolId kHillsList{1007};
inline constexpr LandPoolId kFieldsList{1008};
inline constexpr LandPoolId kGoldmineList{1009};
inline constexpr LandPoolId kDesertList{1010};

// Number Pool page: chips 2 to 6 and 8 to 12.
inline constexpr NumberPoolId kChip2List{1011};
inline constexpr NumberPoolId kChip3List{1012};
inline constexpr NumberPoolId kChip4List{1013};
inline constexpr NumberPoolId kChip5List{1014};
inline constexpr NumberPoolId kChip6List{1015};
inline constexpr NumberPoolId kChip8List{1016};
inline constexpr NumberPoolId kChip9List{1017};
inline constexpr NumberPoolId kChip10List{1018};
inline constexpr NumberPoolId kChip11List{1019};
inline constexpr NumberPoolId kChip12List{1020};

// Port Pool page: Sheep, Ore, Wood, Clay, Wheat, 3:1.
inline constexpr PortPoolId kSheepPortList{1021};
inline constexpr PortPoolId kOrePortList{1022};
inline constexpr PortPoolId kWoodPortList{1023};
inline constexpr PortPoolId kClayPortList{1024};
inline constexpr PortPoolId kWheatPortList{1025};
inline constexpr PortPoolId kGenericPortList{1026};

// Sets page: rows Classic, Tides, Keeps; columns Base Game, 5-6 Player.
inline constexpr SetsPageId kClassicSetsList{1049};
inline constexpr SetsPageId kClassicExtensionSetsList{1050};
inline constexpr SetsPageId kTidesSetsList{1051};
inline constexpr SetsPageId kTidesExtensionSetsList{1052};
inline constexpr SetsPageId kKeepsSetsList{1053};
inline constexpr SetsPageId kKeepsExtensionSetsList{1054};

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
